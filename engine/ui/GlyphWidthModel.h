#pragma once
#include "engine/ui/TextMeasurer.h"

// A font-free measure that gives the same text layout on every machine: a glyph is 0.55 of the
// font size wide, a wide East Asian glyph 1.0, and a line is 1.2 of the font size tall.
class GlyphWidthModel : public TextMeasurer {
 public:
  static const GlyphWidthModel& Shared();
  float Advance(char32_t codePoint, float fontSize, FontStyle style) const override;
  float LineHeight(float fontSize) const override;
  static bool IsWide(char32_t codePoint);
};
