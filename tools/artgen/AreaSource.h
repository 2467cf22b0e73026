#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

// One layer of an area as "assets/meta/areas.json" describes it for the art: its id (the build
// order), the name its drawing goes by, its build sound and the layers it needs first. The file
// also holds what only the meta settings need (the title and goal text ids).
struct LayerSource {
  int id = 0;
  std::string name;
  std::string sound;
  std::vector<int> prerequisites;
};

struct AreaSource {
  int index = 0;
  std::string theme;
  std::vector<LayerSource> layers;
};

struct AreaCatalogue {
  int width = 0;
  int height = 0;
  std::vector<AreaSource> areas;
};

// Reads and checks the areas' description; logs every fault and returns none when there is one.
std::optional<AreaCatalogue> LoadAreaCatalogue(const std::filesystem::path& path);

}  // namespace artgen
