/*
 * Classifies code points by writing system for text shaping. Of searches a sorted table of ranges
 * and sorts what falls in the gaps into Common or Other, Tag turns the result into a shaping tag,
 * and IsDefaultIgnorable is a separate test that does not depend on the script.
 */
#include "engine/backend/sdl/Script.h"

namespace {
struct Range {
  // Both ends belong to the range, so a single character has first equal to last.
  char32_t first, last;
  Script script;
};

// Ordered by first code point; the blocks the game's 23 languages write in, and their neighbours.
constexpr Range kRanges[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},
    {0x00AA, 0x00AA, Script::Latin},      {0x00BA, 0x00BA, Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x024F, Script::Latin},      {0x0250, 0x02AF, Script::Latin},
    {0x0300, 0x036F, Script::Inherited},  {0x0370, 0x03FF, Script::Greek},
    {0x0400, 0x052F, Script::Cyrillic},   {0x0591, 0x05C7, Script::Inherited},
    {0x05D0, 0x05FF, Script::Hebrew},     {0x0600, 0x060B, Script::Arabic},
    {0x060C, 0x060C, Script::Common},     {0x060D, 0x061A, Script::Arabic},
    {0x061B, 0x061B, Script::Common},     {0x061C, 0x061E, Script::Arabic},
    {0x061F, 0x061F, Script::Common},     {0x0620, 0x063F, Script::Arabic},
    {0x0640, 0x0640, Script::Common},     {0x0641, 0x064A, Script::Arabic},
    {0x064B, 0x065F, Script::Inherited},  {0x0660, 0x066F, Script::Arabic},
    {0x0670, 0x0670, Script::Inherited},  {0x0671, 0x06FF, Script::Arabic},
    {0x0750, 0x077F, Script::Arabic},     {0x08A0, 0x08FF, Script::Arabic},
    {0x0900, 0x0950, Script::Devanagari}, {0x0951, 0x0954, Script::Inherited},
    {0x0955, 0x0963, Script::Devanagari}, {0x0964, 0x0965, Script::Common},
    {0x0966, 0x097F, Script::Devanagari}, {0x0E01, 0x0E3A, Script::Thai},
    {0x0E3F, 0x0E3F, Script::Common},     {0x0E40, 0x0E5B, Script::Thai},
    {0x1100, 0x11FF, Script::Hangul},     {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},      {0x2E80, 0x2FDF, Script::Han},
    {0x3005, 0x3005, Script::Han},        {0x3007, 0x3007, Script::Han},
    {0x3021, 0x3029, Script::Han},        {0x3038, 0x303B, Script::Han},
    {0x3041, 0x309F, Script::Hiragana},   {0x30A1, 0x30FA, Script::Katakana},
    {0x30FD, 0x30FF, Script::Katakana},   {0x3131, 0x318E, Script::Hangul},
    {0x31F0, 0x31FF, Script::Katakana},   {0x3400, 0x4DBF, Script::Han},
    {0x4E00, 0x9FFF, Script::Han},        {0xA960, 0xA97F, Script::Hangul},
    {0xAC00, 0xD7FF, Script::Hangul},     {0xF900, 0xFAFF, Script::Han},
    {0xFB1D, 0xFB4F, Script::Hebrew},     {0xFB50, 0xFDFF, Script::Arabic},
    {0xFE00, 0xFE0F, Script::Inherited},  {0xFE20, 0xFE2F, Script::Inherited},
    {0xFE70, 0xFEFE, Script::Arabic},     {0xFF21, 0xFF3A, Script::Latin},
    {0xFF41, 0xFF5A, Script::Latin},      {0xFF66, 0xFF9D, Script::Katakana},
    {0xFFA0, 0xFFDC, Script::Hangul},     {0x20000, 0x3134F, Script::Han},
};
}  // namespace

// U+00D7, the multiplication sign, falls in the gap between the ranges ending at U+00D6 and
// starting at U+00D8; being below U+0300 it becomes Common. U+0E81, a Lao letter, is in neither
// the table nor a shared block and becomes Other.
Script Scripts::Of(char32_t c) {
  // Digits, spaces and ASCII punctuation before 'A' skip the search.
  if (c < 0x41) return Script::Common;
  // Binary search over the half-open span from low to high. It needs the table sorted and free of
  // overlaps; a range added out of order could make others unreachable.
  size_t low = 0, high = std::size(kRanges);
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (c < kRanges[mid].first) {
      high = mid;
    } else if (c > kRanges[mid].last) {
      low = mid + 1;
    } else {
      return kRanges[mid].script;
    }
  }
  // Letters outside the listed blocks are some other script; the rest of the low planes'
  // punctuation and symbol blocks are shared by all.
  const bool sharedBlock = c < 0x2E80 && ((c >= 0x2000 && c <= 0x2BFF) || c < 0x0300);
  // Reached only after the table has missed, so the fullwidth letters and halfwidth Katakana
  // listed there keep their scripts, while a fullwidth digit such as U+FF11 becomes Common.
  const bool cjkPunctuation = (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65);
  if (sharedBlock || cjkPunctuation) return Script::Common;
  return Script::Other;
}

// The strings are literals, so callers may keep the pointer and must not free it.
const char* Scripts::Tag(Script s) {
  switch (s) {
    case Script::Latin:
      return "Latn";
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Arabic:
      return "Arab";
    case Script::Hebrew:
      return "Hebr";
    case Script::Devanagari:
      return "Deva";
    case Script::Thai:
      return "Thai";
    case Script::Han:
      return "Hani";
    case Script::Hiragana:
      return "Hira";
    case Script::Katakana:
      return "Kana";
    case Script::Hangul:
      return "Hang";
    case Script::Inherited:
      return "Zinh";
    case Script::Common:
    // Other has no tag of its own and shares the one for Common, so the two cannot be told apart
    // from the tag.
    case Script::Other:
      return "Zyyy";
  }
  // Reached only by a value that is not one of the enumerators.
  return "Zyyy";
}

// Ask this apart from Of, whose answers for these characters vary: U+200D is Common, U+061C
// Arabic, U+FE0F Inherited and U+FEFF Other.
bool Scripts::IsDefaultIgnorable(char32_t c) {
  return c == 0x00AD || c == 0x034F || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}
