#pragma once

// The level generator's drawing kit: its pen, colours, palette and random stream. The interface
// and the meta areas draw with it, so the levels, the interface and the areas share one look.
#include "tools/levelgen/Colour.h"
#include "tools/levelgen/Palette.h"
#include "tools/levelgen/Pen.h"
#include "tools/levelgen/Random.h"

namespace artgen {

using levelgen::Colour;
using levelgen::kInk;
using levelgen::kWhite;
using levelgen::Pen;
using levelgen::Random;
namespace palette = levelgen::palette;

}  // namespace artgen
