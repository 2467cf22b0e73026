#include "tools/includecheck/TreeCheck.h"

#include <algorithm>
#include <set>

namespace includecheck {

namespace fs = std::filesystem;

namespace {
bool IsSource(const fs::path& file) {
  static const std::set<std::string> kExtensions = {".h", ".hpp", ".c", ".cc", ".cpp"};
  return kExtensions.count(file.extension().string()) > 0;
}

// The included file from the root: a path that starts with a folder of the tree names it from
// the root; any other quoted one is looked for beside the source. Empty for a header from
// outside the tree.
std::string ProjectPath(const fs::path& root, const std::string& source, const Include& include,
                        const std::vector<std::string>& topFolders) {
  const std::string first = include.path.substr(0, include.path.find('/'));
  if (include.path.find('/') != std::string::npos &&
      std::find(topFolders.begin(), topFolders.end(), first) != topFolders.end()) {
    return fs::path(include.path).lexically_normal().generic_string();
  }
  if (include.angled) return {};
  const fs::path beside = fs::path(source).parent_path() / include.path;
  std::error_code ec;
  if (!fs::is_regular_file(root / beside, ec)) return {};
  return beside.lexically_normal().generic_string();
}
}  // namespace

std::string Violation::Text() const {
  return source + ":" + std::to_string(line) + ": includes \"" + include + "\", but " + why;
}

std::vector<Violation> CheckTree(const fs::path& root, const LayerRules& rules) {
  std::vector<std::string> sources;
  for (const std::string& top : rules.topFolders()) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root / top, ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->is_regular_file(ec) && IsSource(it->path())) {
        sources.push_back(it->path().lexically_relative(root).generic_string());
      }
    }
  }
  std::sort(sources.begin(), sources.end());
  std::vector<Violation> violations;
  for (const std::string& source : sources) {
    for (const Include& include : IncludeLines(root / source)) {
      std::string why;
      const std::string project = ProjectPath(root, source, include, rules.topFolders());
      if (!rules.Allows(source, include, project, why)) {
        violations.push_back({source, include.line, include.path, why});
      }
    }
  }
  return violations;
}

}  // namespace includecheck
