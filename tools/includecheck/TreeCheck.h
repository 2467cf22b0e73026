#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/includecheck/LayerRules.h"

namespace includecheck {

// An include the rules do not allow, as "engine/core/Engine.cpp:3: ..." says it.
struct Violation {
  std::string source;
  int line = 0;
  std::string include;
  std::string why;

  std::string Text() const;
};

// Every C and C++ source and header under the rules' folders of the tree at `root`, checked
// against the rules, in path order.
std::vector<Violation> CheckTree(const std::filesystem::path& root, const LayerRules& rules);

}  // namespace includecheck
