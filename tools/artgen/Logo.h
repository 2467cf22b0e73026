#pragma once

#include "tools/artgen/SpriteArt.h"

namespace artgen {

// "Quillane" for the load screen, drawn as shapes: bubbly stroked letters, the Q a magnifying glass
// and the dot of the i a star.
SpriteArt LogoSprite();

}  // namespace artgen
