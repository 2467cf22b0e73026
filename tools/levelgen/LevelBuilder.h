#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/DifferencePlanner.h"

namespace levelgen {

// What levels.json says about one level.
struct LevelSpec {
  int id = 0;
  std::string theme;
  std::uint64_t seed = 0;
  int differences = 10;
  // The tutorial level: fewer, larger objects and bold differences.
  bool easy = false;
};

struct LevelReport {
  // Empty when the level was written.
  std::string error;
  int objects = 0;
  std::vector<Edit> edits;
};

// Generates one level into `folder`: "Level 0007.json" beside the folder "Level 0007/" with
// "picture.png" and one patch per difference. The same recipe always gives the same bytes.
LevelReport BuildLevel(const LevelSpec& spec, const std::filesystem::path& folder);

}  // namespace levelgen
