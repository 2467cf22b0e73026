#pragma once

#include <vector>

#include "tools/artgen/SpriteArt.h"

namespace artgen {

// The interface's pictograms: white (or, where colour carries meaning, coloured) figures with the
// soft dark outline, drawn in a box from -0.5 to 0.5 around the pen's origin.
using GlyphDraw = void (*)(Pen&);

void CloseGlyph(Pen& pen);
void BackGlyph(Pen& pen);
void PlayGlyph(Pen& pen);
void VideoGlyph(Pen& pen);
void LockGlyph(Pen& pen);
void CheckGlyph(Pen& pen);

// Draws `glyph` centred on (cx, cy), `size` pixels across.
void DrawGlyph(Pen& pen, GlyphDraw glyph, double cx, double cy, double size);

// One sprite per pictogram, named "icon_<what>".
std::vector<SpriteArt> IconSprites();

}  // namespace artgen
