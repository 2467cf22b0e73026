#pragma once

#include <vector>

#include "tools/artgen/SpriteArt.h"

namespace artgen {

// The menu's building layer: the reward chest (closed, open, its base and lid apart for the
// opening), goal cards, area-list cards and their title plates, the chest hint bubble, the hint
// reward and the lock of the new-area popup.
std::vector<SpriteArt> MetaSprites();

}  // namespace artgen
