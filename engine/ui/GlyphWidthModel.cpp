#include "engine/ui/GlyphWidthModel.h"

const GlyphWidthModel& GlyphWidthModel::Shared() {
  static const GlyphWidthModel model;
  return model;
}

bool GlyphWidthModel::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||  // Hangul initial consonants
         (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, symbols and punctuation
         (c >= 0x3041 && c <= 0x33FF) ||  // kana, bopomofo, compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
         (c >= 0xA960 && c <= 0xA97F) ||  // Hangul extended A
         (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD);  // CJK extensions B and later
}

float GlyphWidthModel::Advance(char32_t codePoint, float fontSize, FontStyle) const {
  return (IsWide(codePoint) ? 1.0f : 0.55f) * fontSize;
}

float GlyphWidthModel::LineHeight(float fontSize) const { return 1.2f * fontSize; }
