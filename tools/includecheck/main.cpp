// includecheck: fails when a source includes from a part of the tree its layer may not use.
//
//   includecheck <tree root> <rules file>
//
// Prints every such include as "file:line: ..." and exits with 1; see LayerRules.h for the
// rules file.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/includecheck/LayerRules.h"
#include "tools/includecheck/TreeCheck.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: includecheck <tree root> <rules file>\n");
    return 2;
  }
  std::ifstream in(argv[2]);
  if (!in) {
    std::fprintf(stderr, "includecheck: cannot read %s\n", argv[2]);
    return 2;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const auto rules = includecheck::LayerRules::Parse(text, error);
  if (!rules) {
    std::fprintf(stderr, "includecheck: %s: %s\n", argv[2], error.c_str());
    return 2;
  }
  const auto violations = includecheck::CheckTree(argv[1], *rules);
  for (const auto& violation : violations) std::printf("%s\n", violation.Text().c_str());
  if (violations.empty()) {
    std::printf("includecheck: every include points down the layers\n");
    return 0;
  }
  std::printf("includecheck: %zu include(s) against the layers (rules: %s)\n", violations.size(),
              argv[2]);
  return 1;
}
