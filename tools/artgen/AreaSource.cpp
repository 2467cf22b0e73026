/*
 * Loads the areas' JSON description into plain structs and then checks it as a whole. Reading
 * stops at the first malformed value, because nothing after it can be relied on. The rule checks
 * that follow carry on past a fault, so one run logs all the broken rules. The caller gets a
 * catalogue only if both stages pass.
 */
#include "tools/artgen/AreaSource.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace artgen {
namespace {

// The fault message in CheckLayers spells out "8 to 12", so change it together with these limits.
constexpr std::size_t kFewestLayers = 8;
constexpr std::size_t kMostLayers = 12;

// The result is false every time, which lets a caller log a fault and clear its `ok` flag in one
// assignment.
bool Fault(const std::filesystem::path& path, const std::string& what) {
  std::cerr << "artgen: " << path.string() << ": " << what << "\n";
  return false;
}

// The build sounds a layer may name.
const std::vector<std::string>& BuildSoundNames() {
  // Names are matched exactly, including case. A layer with a sound outside this list makes the
  // whole catalogue fail to load.
  static const std::vector<std::string> names = {
      "HummerSound", "ClothSound",        "FlowersSound", "MeowSound",        "LightSound",
      "PlatesSound", "BookSound",         "PutSound",     "CommonBuildSound", "CommonBuildSound2",
      "CarSound",    "Light2Sound",       "DetailsSound", "JarsSound",        "TilesSound",
      "TableSound",  "CommonBuildSound3", "ChairSound",   "StackSound",       "BicycleSound",
      "TreeSound",   "RopeSound",         "LadderSound",  "SignSound"};
  return names;
}

bool CheckLayers(const std::filesystem::path& path, const AreaSource& area) {
  const std::string where = "area " + std::to_string(area.index) + " (" + area.theme + ")";
  bool ok = true;
  if (area.layers.size() < kFewestLayers || area.layers.size() > kMostLayers) {
    ok = Fault(path, where + " has " + std::to_string(area.layers.size()) +
                         " layers; an area has 8 to 12");
  }
  const auto& sounds = BuildSoundNames();
  for (std::size_t i = 0; i < area.layers.size(); ++i) {
    const LayerSource& layer = area.layers[i];
    const std::string at = where + " layer \"" + layer.name + "\"";
    // The id must equal the layer's position, so the third layer has id 2. This also rules out
    // duplicates and gaps.
    if (layer.id != static_cast<int>(i)) {
      ok = Fault(path, at + " has id " + std::to_string(layer.id) + ", expected " +
                           std::to_string(i) + ": ids follow the build order from 0");
    }
    if (std::find(sounds.begin(), sounds.end(), layer.sound) == sounds.end()) {
      ok = Fault(path, at + " names the unknown build sound \"" + layer.sound + "\"");
    }
    // Layer 3 may require 0, 1 or 2, but not 3 or -1. Pointing only backwards makes cycles
    // impossible and leaves layer 0 with no prerequisites.
    for (int need : layer.prerequisites) {
      // A prerequisite is built earlier, so the cards can always be dealt.
      if (need < 0 || need >= layer.id) {
        ok = Fault(path, at + " requires layer " + std::to_string(need) +
                             ", which is not an earlier layer");
      }
    }
  }
  return ok;
}

}  // namespace

std::optional<AreaCatalogue> LoadAreaCatalogue(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) {
    Fault(path, "cannot be read");
    return std::nullopt;
  }
  AreaCatalogue catalogue;
  try {
    // Syntax errors, missing keys and wrong types all throw a json::exception, handled below. Only
    // "requires" may be absent, which means no prerequisites.
    const nlohmann::json json = nlohmann::json::parse(file);
    catalogue.width = json.at("canvas").at("width").get<int>();
    catalogue.height = json.at("canvas").at("height").get<int>();
    for (const auto& area : json.at("areas")) {
      AreaSource source{area.at("index").get<int>(), area.at("theme").get<std::string>(), {}};
      for (const auto& layer : area.at("layers")) {
        source.layers.push_back({layer.at("id").get<int>(), layer.at("name").get<std::string>(),
                                 layer.at("sound").get<std::string>(),
                                 layer.value("requires", std::vector<int>{})});
      }
      catalogue.areas.push_back(std::move(source));
    }
  } catch (const nlohmann::json::exception& error) {
    Fault(path, std::string("is malformed: ") + error.what());
    return std::nullopt;
  }
  bool ok = true;
  if (catalogue.width <= 0 || catalogue.height <= 0) ok = Fault(path, "has no canvas size");
  for (std::size_t i = 0; i < catalogue.areas.size(); ++i) {
    if (catalogue.areas[i].index != static_cast<int>(i)) {
      ok = Fault(path, "area " + std::to_string(i) + " has index " +
                           std::to_string(catalogue.areas[i].index));
    }
    // CheckLayers stands to the left of && so that it still runs, and logs, after an earlier
    // fault.
    ok = CheckLayers(path, catalogue.areas[i]) && ok;
  }
  if (!ok) return std::nullopt;
  return catalogue;
}

}  // namespace artgen
