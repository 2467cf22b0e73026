/*
 * Scans a file line by line with a regular expression and collects its includes, numbering lines
 * from 1.
 */
#include "tools/includecheck/IncludeLines.h"

#include <fstream>
#include <regex>

namespace includecheck {

std::vector<Include> IncludeLines(const std::filesystem::path& file) {
  // Only blanks may precede the '#', so an include behind "//" is skipped.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch match;
    if (std::regex_search(text, match, kInclude)) {
      includes.push_back({line, match[2].str(), match[1].str() == "<"});
    }
  }
  return includes;
}

}  // namespace includecheck
