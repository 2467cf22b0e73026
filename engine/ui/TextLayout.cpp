/*
 * Turns styled spans into measured lines in two passes. The LineBreaker constructor flattens the
 * spans into one glyph list with advances already measured, and Run walks that list, choosing
 * where each line ends. Emit then trims the line, groups its glyphs into runs and sets its width
 * and height. Placing lines is left to the caller: x and top stay 0 here.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/ui/GlyphWidthModel.h"

namespace {
// Tolerance for rounding in summed advances, so text that exactly fits its width does not wrap.
constexpr float kSlack = 0.01f;

struct Glyph {
  char32_t codePoint;
  // Index into spans_; Emit starts a new run when it changes.
  size_t span;
  float advance;
  float size;
  FontStyle style;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

FontStyle Combine(FontStyle base, bool bold, bool italic) {
  bold = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
  italic = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
  if (bold && italic) return FontStyle::BoldAndItalic;
  if (bold) return FontStyle::Bold;
  return italic ? FontStyle::Italic : FontStyle::Normal;
}

class LineBreaker {
 public:
  LineBreaker(const std::vector<TextSpan>& spans, const TextLayout::Settings& settings,
              const TextMeasurer& measurer)
      : spans_(spans), settings_(settings), measurer_(measurer) {
    for (size_t s = 0; s < spans.size(); ++s) {
      const TextSpan& span = spans[s];
      // A markup size is scaled, while settings.fontSize is used as it stands: size 20 with
      // markupScale 0.5 gives 10, before sizeScale.
      const float base = span.size > 0 ? span.size * settings.markupScale : settings.fontSize;
      const float size = base * span.sizeScale;
      const FontStyle style = Combine(settings.style, span.bold, span.italic);
      for (char32_t c : span.text) {
        const float advance = c == U'\n' ? 0 : measurer.Advance(c, size, style);
        glyphs_.push_back({c, s, advance, size, style});
      }
    }
  }

  std::vector<TextLine> Run() {
    size_t start = 0, i = 0;
    size_t breakAt = 0;  // 0: no break opportunity on this line yet
    float width = 0;
    while (i < glyphs_.size()) {
      const Glyph& g = glyphs_[i];
      if (g.codePoint == U'\n') {
        Emit(start, i);
        start = i = i + 1;
        breakAt = 0;
        width = 0;
        continue;
      }
      const bool wide = GlyphWidthModel::IsWide(g.codePoint);
      // Needing i > start leaves at least one glyph on every wrapped line, so the loop advances
      // even at width 0. Spaces never trigger a wrap.
      if (settings_.wrap && !IsSpace(g.codePoint) && i > start &&
          width + g.advance > settings_.width + kSlack) {
        const size_t end = breakAt > start ? breakAt : i;
        Emit(start, end);
        start = end;
        while (start < i && IsSpace(glyphs_[start].codePoint)) ++start;
        breakAt = 0;
        width = 0;
        // Glyphs after the break move down and are measured again, then glyph i is retried. With
        // advances of 10 and width 30, "a bcd" overflows at c: "a" is emitted, b carries over as
        // 10, and "bcd" fits.
        for (size_t k = start; k < i; ++k) width += glyphs_[k].advance;
        continue;
      }
      if (wide && i > start) breakAt = i;
      width += g.advance;
      ++i;
      if (IsSpace(g.codePoint) || wide) breakAt = i;
    }
    // Runs for empty text too, so the result has at least one line.
    Emit(start, glyphs_.size());
    return std::move(lines_);
  }

 private:
  void Emit(size_t begin, size_t end) {
    TextLine line;
    size_t contentEnd = end;
    while (contentEnd > begin && IsSpace(glyphs_[contentEnd - 1].codePoint)) --contentEnd;
    float tallest = 0;
    float x = 0;
    for (size_t k = begin; k < end; ++k) {
      const Glyph& g = glyphs_[k];
      // Trailing spaces still count towards the height, though not the width.
      tallest = std::max(tallest, measurer_.LineHeight(g.size));
      if (k >= contentEnd) continue;
      // runSpan_ survives from the previous line, so an empty line must be tested first.
      if (line.runs.empty() || runSpan_ != g.span) {
        const TextSpan& span = spans_[g.span];
        TextRun run;
        run.x = x;
        run.fontSize = g.size;
        run.style = g.style;
        run.hasColor = span.color.has_value();
        if (span.color) run.color = *span.color;
        line.runs.push_back(std::move(run));
        runSpan_ = g.span;
      }
      line.runs.back().text += Utf8::Encode(g.codePoint);
      line.runs.back().width += g.advance;
      x += g.advance;
    }
    line.width = x;
    // A blank line has no glyphs and takes the label's own font size.
    if (tallest == 0) tallest = measurer_.LineHeight(settings_.fontSize);
    line.height = tallest * settings_.lineSpacing;
    lines_.push_back(std::move(line));
  }

  const std::vector<TextSpan>& spans_;
  const TextLayout::Settings& settings_;
  const TextMeasurer& measurer_;
  std::vector<Glyph> glyphs_;
  std::vector<TextLine> lines_;
  size_t runSpan_ = 0;
};
}  // namespace

std::vector<TextLine> TextLayout::BreakLines(const std::vector<TextSpan>& spans,
                                             const Settings& settings,
                                             const TextMeasurer& measurer) {
  return LineBreaker(spans, settings, measurer).Run();
}
