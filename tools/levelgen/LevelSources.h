#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/LevelBuilder.h"

namespace levelgen {

// assets/levels/levels.json: every level's recipe, the order the player meets them in, and how
// the order splits into built-in levels and downloadable packs.
struct LevelSources {
  int builtInLevels = 20;
  int levelsInPack = 10;
  // Position i + 1 in the game plays level id order[i].
  std::vector<int> order;
  std::vector<LevelSpec> levels;

  const LevelSpec* Find(int id) const;
};

struct LevelSourcesLoad {
  std::optional<LevelSources> sources;
  std::string error;
};

LevelSourcesLoad LoadLevelSources(const std::filesystem::path& file);

}  // namespace levelgen
