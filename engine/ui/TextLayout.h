#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

// A stretch of one look on one line; x is from the line's left end.
struct TextRun {
  std::string text;
  float x = 0;
  float width = 0;
  float fontSize = 0;
  FontStyle style = FontStyle::Normal;
  Color color;
  bool hasColor = false;  // false: the label's own colour
};

// x and top are in the label's local space once the label has placed the line.
struct TextLine {
  std::vector<TextRun> runs;
  float x = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

// Breaks spans into lines at one font size. Lines break at newlines and, when wrapping, before a
// word that would pass the width (after spaces, around East Asian wide characters); a word wider
// than the whole width breaks between characters. Spaces at the end of a line take no width.
namespace TextLayout {
struct Settings {
  float fontSize = 14;
  // Sizes set by markup scale with the label's size by this factor (fitted size / authored size).
  float markupScale = 1;
  FontStyle style = FontStyle::Normal;
  float lineSpacing = 1;
  bool wrap = true;
  float width = 0;
};

std::vector<TextLine> BreakLines(const std::vector<TextSpan>& spans, const Settings& settings,
                                 const TextMeasurer& measurer);
}  // namespace TextLayout
