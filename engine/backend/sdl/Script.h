#pragma once
#include <string>

// The writing system of a character, as far as choosing a font and shaping a run need it.
// Common characters (spaces, digits, punctuation, symbols) and inherited ones (combining marks)
// belong to the text around them.
enum class Script {
  Common,
  Inherited,
  Latin,
  Greek,
  Cyrillic,
  Arabic,
  Hebrew,
  Devanagari,
  Thai,
  Han,
  Hiragana,
  Katakana,
  Hangul,
  Other
};

namespace Scripts {
Script Of(char32_t codePoint);
// Common and inherited characters take the script of their neighbours.
inline bool TakesNeighbours(Script s) { return s == Script::Common || s == Script::Inherited; }
// The ISO 15924 tag that HarfBuzz shapes with ("Latn", "Arab", ...).
const char* Tag(Script s);
// Characters that draw nothing and need no glyph of their own (joiners, direction marks,
// variation selectors, the byte order mark).
bool IsDefaultIgnorable(char32_t codePoint);
}  // namespace Scripts
