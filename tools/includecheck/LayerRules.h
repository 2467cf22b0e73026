#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/includecheck/IncludeLines.h"

namespace includecheck {

// Which parts of the tree the sources of each folder may include, read from a rules file of
// lines "<folder> <entry>...":
//   folder    may include from this folder      !folder   but not from this one
//   .         from its own folder (with a folder "tools/*": the one tool it is in)
//   <SDL>     the SDL headers                   *         anything at all
// The most specific folder listed for a source applies (a named folder before a "/*" one); of
// its entries, the most specific that holds the included path decides. Paths are relative to
// the tree's root, with "/" between folders.
class LayerRules {
 public:
  // None, with the reason in `error`, when a line cannot be read.
  static std::optional<LayerRules> Parse(const std::string& text, std::string& error);

  // The folders of the tree the rules speak of ("engine", "tools", ...): a quoted include that
  // starts with one of them names a file from the root.
  const std::vector<std::string>& topFolders() const { return topFolders_; }
  // True when the source may include the file; otherwise `why` says what it may include. A
  // source under no rule is not checked. `projectPath` is the included file from the root, or
  // empty for a header from outside the tree.
  bool Allows(const std::string& source, const Include& include, const std::string& projectPath,
              std::string& why) const;

 private:
  struct Entry {
    std::string folder;  // "" with `sdl` or `anything`
    bool deny = false;
    bool own = false;
    bool sdl = false;
    bool anything = false;
  };
  struct Rule {
    std::string folder;  // without the "/*" of a rule for every subfolder
    bool eachSubfolder = false;
    std::vector<Entry> entries;
  };
  // The rule for a source and the folder its "." entries stand for.
  const Rule* RuleFor(const std::string& source, std::string& ownFolder) const;
  static std::string Describe(const Rule& rule, const std::string& ownFolder);

  std::vector<Rule> rules_;
  std::vector<std::string> topFolders_;
};

// True when `path` is `folder` or lies inside it.
bool InFolder(const std::string& path, const std::string& folder);

}  // namespace includecheck
