#include "engine/backend/sdl/FontMeasurer.h"

#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/Script.h"

float FontMeasurer::Advance(char32_t codePoint, float fontSize, FontStyle style) const {
  if (codePoint < 0x20 || Scripts::IsDefaultIgnorable(codePoint)) return 0;
  const int face = fonts_->FaceFor(codePoint);
  // A character no face has is drawn as the first face's missing-glyph box.
  return fonts_->Advance(face >= 0 ? face : 0, codePoint, style) * fontSize;
}
