#pragma once

#include <vector>

#include "tools/artgen/SpriteArt.h"

namespace artgen {

// The golden star of rewards, `radius` to its tips.
void GoldStar(Pen& pen, double cx, double cy, double radius);
// The hint lamp: a glowing bulb on a screw base, `height` pixels tall, centred on (cx, cy).
void HintLamp(Pen& pen, double cx, double cy, double height);

// What the level shows: lives, checkmarks, found and hint circles, stars, the miss mark, the hint
// button's faces and the small particles.
std::vector<SpriteArt> MarkSprites();

}  // namespace artgen
