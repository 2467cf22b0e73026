#pragma once

#include <vector>

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/SpriteArt.h"

namespace artgen {

// A title ribbon filling (x, y, w, h): a shaded band with folded tails at both ends.
void Ribbon(Pen& pen, double x, double y, double w, double h, const Colour& base);

// Window frames, inner wells, the top and bottom menu bars, ribbons, plates, the picture frame and
// the full-screen backdrops of the level-complete window; every stretchable one records its
// 9-slice border.
std::vector<SpriteArt> PanelSprites();

}  // namespace artgen
