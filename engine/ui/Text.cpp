/*
 * Lays the label out in two cached stages: the text is parsed into spans, then the spans are
 * broken into lines and placed. Setters clear the cache flags and mark the layout for rebuild; the
 * lines are made again when generated() finds its flag down or the rectangle resized, or at once
 * by ForceMeshUpdate. The preferred sizes share the spans but break lines afresh at the set font
 * size, so best fit does not affect them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace {
// Tolerance for the fit tests, so rounding in the summed heights does not reject text that exactly
// fills the rectangle.
constexpr float kSlack = 0.01f;

const TextMeasurer& Measurer() {
  Backend* backend = Engine::backend();
  // Without a backend, text is still measured, by the shared width model.
  return backend ? backend->textMeasurer() : GlyphWidthModel::Shared();
}

float TotalHeight(const std::vector<TextLine>& lines) {
  float height = 0;
  for (const TextLine& line : lines) height += line.height;
  return height;
}

float LongestLine(const std::vector<TextLine>& lines) {
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return width;
}
}  // namespace

void Text::SetText(const std::string& value) {
  if (text_ == value) return;
  text_ = value;
  spansValid_ = false;
  Changed();
}

void Text::SetSupportRichText(bool value) {
  if (supportRichText_ == value) return;
  supportRichText_ = value;
  spansValid_ = false;
  Changed();
}

void Text::Changed() {
  // The spans stay: they depend only on the text and the rich text switch, whose setters drop them
  // before calling this.
  generatedValid_ = false;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
void Text::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

const std::vector<TextSpan>& Text::spans() const {
  if (!spansValid_) {
    spans_ = RichText::Parse(text_, supportRichText_);
    spansValid_ = true;
  }
  return spans_;
}

const Text::Generated& Text::generated() const {
  const RectTransform* rect = rectTransform();
  const Vector2 size = rect ? rect->rect().size() : Vector2{};
  // A resize goes through no setter here, so the size last laid out for is compared instead.
  if (!generatedValid_ || !(size == generatedFor_)) Generate();
  return generated_;
}

void Text::ForceMeshUpdate() { Generate(); }

void Text::Generate() const {
  const RectTransform* rect = rectTransform();
  const Rect area = rect ? rect->rect() : Rect();
  const TextMeasurer& measurer = Measurer();
  auto layoutAt = [&](float size) {
    TextLayout::Settings settings;
    settings.fontSize = size;
    // The ratio of the tried size to the set one: trying 20 for a set 40 gives 0.5. A font size of
    // zero or less gives 1, which avoids the division.
    settings.markupScale = fontSize_ > 0 ? size / fontSize_ : 1;
    settings.style = fontStyle_;
    settings.lineSpacing = lineSpacing_;
    settings.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && !displayOrder_;
    settings.width = area.width;
    return TextLayout::BreakLines(spans(), settings, measurer);
  };
  auto fits = [&](const std::vector<TextLine>& lines) {
    return TotalHeight(lines) <= area.height + kSlack && LongestLine(lines) <= area.width + kSlack;
  };

  float size = fontSize_;
  std::vector<TextLine> lines;
  bool laidOut = false;
  if (bestFit_) {
    // Limits of 10.4 and 40.9 try whole sizes from 40 down to 11, and the first that fits is the
    // largest. Capping smallest at largest means one size is tried even when the limits are
    // crossed.
    const float largest = std::floor(maxSize_);
    const float smallest = std::min(std::ceil(minSize_), largest);
    size = smallest;
    for (float candidate = largest; candidate >= smallest && !laidOut; candidate -= 1) {
      lines = layoutAt(candidate);
      if (fits(lines)) {
        size = candidate;
        laidOut = true;
      }
    }
  }
  // Reached without best fit, or when no candidate fitted and size is the smallest.
  if (!laidOut) lines = layoutAt(size);

  Generated g;
  g.fontSize = size;
  g.width = LongestLine(lines);
  g.height = TotalHeight(lines);
  // Truncating keeps the lines that fit whole, and the alignment places only those.
  g.visibleLineCount = static_cast<int>(lines.size());
  float shownHeight = g.height;
  if (verticalOverflow_ == VerticalWrapMode::Truncate) {
    shownHeight = 0;
    g.visibleLineCount = 0;
    for (const TextLine& line : lines) {
      // Stops at the first line that does not fit, even if a later one would: three lines of 20 in
      // a height of 50 show two.
      if (shownHeight + line.height > area.height + kSlack) break;
      shownHeight += line.height;
      ++g.visibleLineCount;
    }
  }
  // The alignment's share of the free height goes above the text: height 100, shown 40 and a share
  // of 0.5 start it 30 below the top edge. Overflowing text makes the free height negative, so the
  // same share starts it above the edge.
  float top = area.yMax() - (area.height - shownHeight) * TextAnchors::FromTop(alignment_);
  // Truncated lines are placed too; visibleLineCount alone tells them apart.
  for (TextLine& line : lines) {
    line.x = area.xMin() + (area.width - line.width) * TextAnchors::Horizontal(alignment_);
    line.top = top;
    top -= line.height;
  }
  g.lines = std::move(lines);
  generated_ = std::move(g);
  generatedValid_ = true;
  generatedFor_ = area.size();
}

float Text::preferredWidth() const {
  TextLayout::Settings settings;
  settings.fontSize = fontSize_;
  settings.style = fontStyle_;
  settings.lineSpacing = lineSpacing_;
  settings.wrap = false;
  return LongestLine(TextLayout::BreakLines(spans(), settings, Measurer()));
}

float Text::preferredHeight() const {
  const RectTransform* rect = rectTransform();
  TextLayout::Settings settings;
  settings.fontSize = fontSize_;
  settings.style = fontStyle_;
  settings.lineSpacing = lineSpacing_;
  settings.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && !displayOrder_;
  // Wraps to the rectangle's current width, so the width must be settled before this height is
  // meaningful.
  settings.width = rect ? rect->rect().width : 0;
  return TotalHeight(TextLayout::BreakLines(spans(), settings, Measurer()));
}

float Text::preferredSize(int axis) const {
  return axis == 0 ? preferredWidth() : preferredHeight();
}
