/*
 * Reads a text that says what each folder may include, and judges single includes by it. Parse
 * turns each line into a rule with its entries, or gives up at the first bad word. Allows asks
 * RuleFor for the most specific rule covering the source, lets the deepest matching entry decide,
 * and on a refusal has Describe put the rule into words. A source that no rule covers may include
 * anything.
 */
#include "tools/includecheck/LayerRules.h"

#include <algorithm>
#include <sstream>

namespace includecheck {

namespace {
int Depth(const std::string& folder) {
  return folder.empty() ? 0 : static_cast<int>(std::count(folder.begin(), folder.end(), '/')) + 1;
}

bool IsSdlHeader(const std::string& header) { return header.rfind("SDL", 0) == 0; }
}  // namespace

bool InFolder(const std::string& path, const std::string& folder) {
  // The slash test keeps "src/core2/a.h" out of "src/core".
  return path == folder ||
         (path.size() > folder.size() && path.rfind(folder, 0) == 0 && path[folder.size()] == '/');
}

std::optional<LayerRules> LayerRules::Parse(const std::string& text, std::string& error) {
  LayerRules rules;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    Rule rule;
    if (!(words >> rule.folder)) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (rule.folder.size() > 2 && rule.folder.ends_with("/*")) {
      rule.eachSubfolder = true;
      rule.folder.resize(rule.folder.size() - 2);
    }
    if (rule.folder.find('*') != std::string::npos || rule.folder.front() == '/' ||
        rule.folder.back() == '/') {
      error = where + "'" + rule.folder + "' is not a folder of the tree";
      return std::nullopt;
    }
    for (std::string word; words >> word;) {
      Entry entry;
      entry.deny = word.front() == '!';
      // A lone "!" leaves an empty word, which ends up in the error branch.
      if (entry.deny) word.erase(0, 1);
      if (word == ".") {
        entry.own = true;
      } else if (word == "<SDL>") {
        entry.sdl = true;
      } else if (word == "*") {
        entry.anything = true;
      } else if (!word.empty() && word.front() != '/' && word.back() != '/' &&
                 word.find_first_of("*<>") == std::string::npos) {
        entry.folder = word;
      } else {
        error = where + "'" + word + "' is neither a folder nor one of . <SDL> *";
        return std::nullopt;
      }
      rule.entries.push_back(entry);
    }
    if (rule.entries.empty()) {
      error = where + "'" + rule.folder + "' says nothing it may include";
      return std::nullopt;
    }
    const std::string top = rule.folder.substr(0, rule.folder.find('/'));
    if (std::find(rules.topFolders_.begin(), rules.topFolders_.end(), top) ==
        rules.topFolders_.end()) {
      rules.topFolders_.push_back(top);
    }
    rules.rules_.push_back(std::move(rule));
  }
  return rules;
}

const LayerRules::Rule* LayerRules::RuleFor(const std::string& source,
                                            std::string& ownFolder) const {
  const Rule* best = nullptr;
  int bestScore = -1;
  for (const Rule& rule : rules_) {
    if (!InFolder(source, rule.folder) || source == rule.folder) continue;
    std::string own = rule.folder;
    // A named folder is more specific than a "/*" rule reaching as deep.
    int score = Depth(rule.folder) * 2 + 1;
    if (rule.eachSubfolder) {
      const auto next = source.find('/', rule.folder.size() + 1);
      if (next == std::string::npos) continue;
      own = source.substr(0, next);
      score = Depth(own) * 2;
    }
    if (score > bestScore) {
      best = &rule;
      bestScore = score;
      ownFolder = own;
    }
  }
  return best;
}

bool LayerRules::Allows(const std::string& source, const Include& include,
                        const std::string& projectPath, std::string& why) const {
  std::string own;
  const Rule* rule = RuleFor(source, own);
  if (!rule) return true;
  bool allowed = false;
  int decidedAt = -1;
  // Depth decides, not order: with "game !game/ui", the header "game/ui/a.h" matches at depths 1
  // and 2, so the denial wins. On a tie the earlier entry stands, so "!<SDL> *" refuses SDL
  // headers. An empty projectPath means the header is not in the tree, and then only "*" and
  // "<SDL>" can match.
  for (const Entry& entry : rule->entries) {
    int depth = -1;
    if (entry.anything) {
      depth = 0;
    } else if (entry.sdl) {
      if (projectPath.empty() && IsSdlHeader(include.path)) depth = 0;
    } else if (!projectPath.empty()) {
      const std::string& folder = entry.own ? own : entry.folder;
      if (InFolder(projectPath, folder)) depth = Depth(folder);
    }
    if (depth > decidedAt) {
      decidedAt = depth;
      allowed = !entry.deny;
    }
  }
  // Headers from outside the tree are free, but for the SDL ones.
  if (decidedAt < 0) allowed = projectPath.empty() && !IsSdlHeader(include.path);
  if (!allowed) why = Describe(*rule, own);
  return allowed;
}

// Entries ".", "core" and "!core/net" for the folder "ui" read "ui/ may include only ui, core (not
// core/net)".
std::string LayerRules::Describe(const Rule& rule, const std::string& ownFolder) {
  std::string allowed, denied;
  for (const Entry& entry : rule.entries) {
    const std::string name = entry.anything ? "anything"
                             : entry.sdl    ? "the SDL headers"
                             : entry.own    ? ownFolder
                                            : entry.folder;
    std::string& list = entry.deny ? denied : allowed;
    list += (list.empty() ? "" : ", ") + name;
  }
  return ownFolder + "/ may include only " + (allowed.empty() ? "nothing" : allowed) +
         (denied.empty() ? "" : " (not " + denied + ")");
}

}  // namespace includecheck
