#pragma once
#include <string>
#include <vector>

#include "engine/backend/sdl/Bidi.h"
#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/Script.h"
#include "engine/ui/TextLayout.h"

// One laid-out line cut into pieces that can each be shaped whole: one style run, one face, one
// script and one direction each, listed in the order they appear from left to right. A
// right-to-left piece keeps its characters in logical order; shaping it right to left puts its
// first character at its right end.
struct ShapedPiece {
  std::string text;  // UTF-8, logical order
  int run = 0;       // the line's style run it belongs to
  int face = -1;     // -1: no face has its characters
  Script script = Script::Latin;
  bool rightToLeft = false;
  int firstCharacter = 0;  // where it starts in the line, counted in code points
};

namespace TextShaper {
// Bidi: the line is in logical order and the bidirectional algorithm orders its pieces.
// AsGiven: the line is already in display order (a label prepared for display); every piece is
// shaped left to right and kept where it stands, so nothing is reversed a second time.
enum class Ordering { Bidi, AsGiven };

// Characters that draw nothing are kept in their piece for the shaper but pick no face.
std::vector<ShapedPiece> Pieces(const TextLine& line, Bidi::Direction paragraph, FontChain& fonts,
                                const FaceChoice& choice = {}, Ordering ordering = Ordering::Bidi);
// The text of a laid-out label, all lines in logical order (for its paragraph direction).
std::u32string Characters(const std::vector<TextLine>& lines);
}  // namespace TextShaper
