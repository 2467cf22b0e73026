#pragma once

#include <string>
#include <vector>

#include "tools/artgen/SpriteArt.h"

namespace artgen {

struct AtlasArt {
  std::string name;
  std::vector<SpriteArt> sprites;
};

// Every atlas of the interface: "UI" (controls, windows, the level's marks, icons), "Logo" (the
// load screen's logo), "Meta" (the menu's building layer) and "Tutorial" (hands and masks).
std::vector<AtlasArt> Atlases();

}  // namespace artgen
