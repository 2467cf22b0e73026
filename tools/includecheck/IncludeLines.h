#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace includecheck {

// One #include of a source file, as written.
struct Include {
  int line = 0;
  std::string path;
  bool angled = false;  // <...> rather than "..."
};

// The #include lines of a file, in order; none when it cannot be read.
std::vector<Include> IncludeLines(const std::filesystem::path& file);

}  // namespace includecheck
