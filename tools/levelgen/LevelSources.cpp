/*
 * Reads the level recipes from a JSON file and passes them on only when they agree with each other
 * as a whole. Loading opens the file, parses it, copies the fields and then runs Check. The first
 * failure ends it with an error that starts with the file's path, so a result holds either the
 * sources or an error text.
 */
#include "tools/levelgen/LevelSources.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/gameplay/file/LevelValidator.h"
#include "tools/levelgen/Theme.h"

namespace levelgen {

namespace {

using Json = nlohmann::json;

// Returns the first problem found, or an empty string. Levels are checked before the order,
// because the order is compared with the complete set of ids.
std::string Check(const LevelSources& sources) {
  std::set<int> ids;
  for (const LevelSpec& spec : sources.levels) {
    const std::string name = "level " + std::to_string(spec.id);
    if (!ids.insert(spec.id).second) return name + " is listed twice";
    if (FindTheme(spec.theme) < 0) return name + " has the unknown theme \"" + spec.theme + "\"";
    if (spec.differences < levelfile::kMinPairs || spec.differences > levelfile::kMaxPairs) {
      return name + " asks for " + std::to_string(spec.differences) + " differences";
    }
  }
  std::set<int> ordered;
  for (int id : sources.order) {
    if (!ids.count(id))
      return "the order names level " + std::to_string(id) + ", which has no recipe";
    if (!ordered.insert(id).second) return "the order names level " + std::to_string(id) + " twice";
  }
  // Each ordered id is known and distinct by now, so equal counts mean that the order plays every
  // level exactly once.
  if (ordered.size() != ids.size()) return "some levels are missing from the order";
  if (sources.builtInLevels < 0 || sources.builtInLevels > static_cast<int>(sources.order.size()) ||
      sources.levelsInPack <= 0) {
    return "builtInLevels or levelsInPack is out of range";
  }
  return {};
}

}  // namespace

const LevelSpec* LevelSources::Find(int id) const {
  for (const LevelSpec& spec : levels) {
    if (spec.id == id) return &spec;
  }
  return nullptr;
}

LevelSourcesLoad LoadLevelSources(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {std::nullopt, file.string() + ": cannot be opened"};
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off here, a syntax error gives a discarded value. Missing or mistyped
  // fields still throw below and end in the catch block.
  const Json json = Json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) return {std::nullopt, file.string() + ": not valid JSON"};
  LevelSources sources;
  try {
    sources.builtInLevels = json.at("builtInLevels").get<int>();
    sources.levelsInPack = json.at("levelsInPack").get<int>();
    sources.order = json.at("order").get<std::vector<int>>();
    for (const Json& level : json.at("levels")) {
      // Only "easy" may be left out, and it then counts as false.
      sources.levels.push_back({level.at("id").get<int>(), level.at("theme").get<std::string>(),
                                level.at("seed").get<std::uint64_t>(),
                                level.at("differences").get<int>(), level.value("easy", false)});
    }
  } catch (const Json::exception& e) {
    return {std::nullopt, file.string() + ": " + e.what()};
  }
  if (std::string problem = Check(sources); !problem.empty()) {
    return {std::nullopt, file.string() + ": " + problem};
  }
  return {std::move(sources), {}};
}

}  // namespace levelgen
