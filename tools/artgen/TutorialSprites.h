#pragma once

#include <vector>

#include "tools/artgen/SpriteArt.h"

namespace artgen {

// The tutorials' pieces: pointing and pressing hands (pivot on the fingertip), the two pinch
// hands, the circle mask that cuts holes into the dimming layer, the tap ring and the text bubble.
std::vector<SpriteArt> TutorialSprites();

}  // namespace artgen
