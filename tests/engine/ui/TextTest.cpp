/*
 * Checks how text is measured, wrapped, aligned, fitted and split into styled runs, without
 * drawing it. The expected numbers follow from the glyph width model: a narrow glyph is 0.55 of
 * the font size wide, a wide one the full size, and a line is 1.2 times the size high. Each test
 * changes a label's properties and reads the generated layout straight away, with no frame in
 * between, so a setter has to make the old layout stale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/GlyphWidthModel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

namespace {
class TextTest : public EngineTest {
 protected:
  // Puts each label on a canvas of its own, centred and with a central pivot, so layout
  // coordinates run from minus half to plus half of the given size.
  Text* Label(Vector2 size, const std::string& content) {
    Canvas* canvas = UiTree::RootCanvas();
    RectTransform* rect =
        UiTree::Rect("Label", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetText(content);
    return text;
  }

  // Joins the runs of each line, so that wrapping can be checked without regard to where markup
  // splits the text.
  static std::vector<std::string> LineTexts(const Text* text) {
    std::vector<std::string> lines;
    for (const TextLine& line : text->generated().lines) {
      std::string joined;
      for (const TextRun& run : line.runs) joined += run.text;
      lines.push_back(joined);
    }
    return lines;
  }
};
}  // namespace

TEST_F(TextTest, TheGlyphModelGivesWideGlyphsAFullEm) {
  const GlyphWidthModel& m = GlyphWidthModel::Shared();
  EXPECT_FLOAT_EQ(m.Advance(U'A', 40, FontStyle::Normal), 22);
  // Bold does not widen a glyph that already takes the full em.
  EXPECT_FLOAT_EQ(m.Advance(U'好', 40, FontStyle::Bold), 40);
  EXPECT_FLOAT_EQ(m.Advance(U'한', 40, FontStyle::Normal), 40);
  EXPECT_FLOAT_EQ(m.Advance(U'ф', 40, FontStyle::Normal), 22);
  EXPECT_FLOAT_EQ(m.LineHeight(40), 48);
}

TEST_F(TextTest, BestFitTakesTheLargestWholeSizeThatFitsAndReportsIt) {
  struct Case {
    // The limits are whole sizes; when even the smallest does not fit, it is used all the same, as
    // in the case that expects 30.
    const char* text;
    Vector2 rect;
    float min, max;
    float expected;
  };
  const Case cases[] = {
      // One line: 1.2 x 83 = 99.6 fits in 100 high, 84 does not.
      {"Hello", {300, 100}, 10, 120, 83},
      {"Hello", {300, 100}, 10, 40, 40},
      // At 49 one line is 296.45 wide; at 50 it wraps and two lines (120) are too tall.
      {"Hello world", {300, 100}, 10, 120, 49},
      // Four wide glyphs: 4 x 75 = 300 fits, 76 wraps into two lines too tall.
      {"你好世界", {300, 100}, 10, 120, 75},
      {"Nothing fits here at all", {10, 10}, 30, 60, 30},
      // Markup sizes scale with the fitted size: "Big" is 80/60 of it, 5.5 x 54 = 297 wide.
      {"<size=80>Big</size> small", {300, 100}, 10, 60, 54},
  };
  for (const Case& c : cases) {
    Text* text = Label(c.rect, c.text);
    // The nominal size that markup sizes are set against while the text is fitted.
    text->SetFontSize(60);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(c.min);
    text->SetResizeTextMaxSize(c.max);
    EXPECT_FLOAT_EQ(text->fontSizeUsed(), c.expected) << c.text;
    EXPECT_FLOAT_EQ(text->generated().fontSize, c.expected) << c.text;
  }
}

TEST_F(TextTest, ALowerMaximumOrASmallerRectangleRefitsAndAForcedLayoutReportsAtOnce) {
  Text* text = Label({300, 100}, "Hello");
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMaxSize(120);
  EXPECT_FLOAT_EQ(text->fontSizeUsed(), 83);
  text->SetResizeTextMaxSize(32);
  text->ForceMeshUpdate();
  EXPECT_FLOAT_EQ(text->fontSizeUsed(), 32);
  text->SetResizeTextMaxSize(120);
  text->rectTransform()->SetSizeDelta({300, 50});
  // 1.2 x 41 = 49.2 fits in 50 high, while 42 would need 50.4.
  EXPECT_FLOAT_EQ(text->fontSizeUsed(), 41);
  text->SetResizeTextForBestFit(false);
  text->SetFontSize(14);
  EXPECT_FLOAT_EQ(text->fontSizeUsed(), 14);
}

TEST_F(TextTest, LinesWrapAtWordsAndAreAlignedInTheRectangle) {
  // Size 40: glyphs 22 wide, lines 48 tall.
  Text* text = Label({200, 200}, "aaaa bbbb cccc");
  text->SetFontSize(40);
  text->SetAlignment(TextAnchor::MiddleCenter);
  // Nine glyphs take 198 of the 200 units. The space at the break belongs to neither line.
  EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
  const auto& lines = text->generated().lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 198);
  EXPECT_FLOAT_EQ(lines[0].x, -99);
  // The block of two lines is 96 high and centred, so it starts at 48 and the second line at 0.
  EXPECT_FLOAT_EQ(lines[0].top, 48);
  EXPECT_FLOAT_EQ(lines[1].x, -44);
  EXPECT_FLOAT_EQ(lines[1].top, 0);
  EXPECT_FLOAT_EQ(text->generated().height, 96);

  text->SetAlignment(TextAnchor::LowerRight);
  // "cccc" is 4 x 22 = 88 wide and ends at the right edge, 100.
  EXPECT_FLOAT_EQ(text->generated().lines[1].x, 100 - 88);
  EXPECT_FLOAT_EQ(text->generated().lines[1].top, -100 + 48);

  text->SetText("abcdefghijk\n\nx");
  // A word too long for a line is broken after the ninth glyph, and the empty line between the two
  // breaks is kept.
  EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"abcdefghi", "jk", "", "x"}));
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"abcdefghijk", "", "x"}));
  EXPECT_EQ(text->generated().visibleLineCount, 3);
  // Five lines of 48 in 200: the four that fit are shown, aligned as a block.
  text->SetText("1\n2\n3\n4\n5");
  EXPECT_EQ(text->generated().visibleLineCount, 4);
  // The alignment is still LowerRight, so the block of four lines, 192 high, stands on the lower
  // edge at -100.
  EXPECT_FLOAT_EQ(text->generated().lines[0].top, -100 + 4 * 48);
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(text->generated().visibleLineCount, 5);
}

TEST_F(TextTest, MarkupSetsColourSizeAndStyleAndAnythingElseStaysText) {
  Text* text = Label({2000, 200},
                     "<color=#ff000080>Red</color> <b><i>both</i></b> "
                     "<size=20>small <size=50%>half</size></size> <foo></b>");
  text->SetFontSize(40);
  const auto& runs = text->generated().lines.at(0).runs;
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0].text, "Red");
  EXPECT_TRUE(runs[0].hasColor);
  // The last two hex digits are the alpha, 0x80 = 128.
  EXPECT_EQ(runs[0].color, Color(1, 0, 0, 128 / 255.f));
  EXPECT_EQ(runs[1].text, " ");
  EXPECT_FALSE(runs[1].hasColor);
  EXPECT_EQ(runs[2].text, "both");
  EXPECT_EQ(runs[2].style, FontStyle::BoldAndItalic);
  EXPECT_EQ(runs[4].text, "small ");
  EXPECT_FLOAT_EQ(runs[4].fontSize, 20);
  EXPECT_EQ(runs[5].text, "half");
  // A percentage applies to the enclosing size: half of 20, not of 40.
  EXPECT_FLOAT_EQ(runs[5].fontSize, 10);
  // An unknown tag and a closing tag with nothing open are shown as written.
  EXPECT_EQ(runs[6].text, " <foo></b>");
  EXPECT_FLOAT_EQ(runs[5].x, runs[4].x + runs[4].width);

  text->SetSupportRichText(false);
  EXPECT_EQ(LineTexts(text).at(0).substr(0, 17), "<color=#ff000080>");
  EXPECT_EQ(RichText::ParseColor("yellow"), Color(1, 1, 0, 1));
  EXPECT_EQ(RichText::ParseColor("#0f0"), Color(0, 1, 0, 1));
  // Five digits match neither the short nor the long form, so there is no colour.
  EXPECT_FALSE(RichText::ParseColor("#12345"));
  EXPECT_FALSE(RichText::ParseColor("nocolour"));
}

TEST_F(TextTest, PreferredSizesMeasureTheTextAtItsOwnSize) {
  Text* text = Label({80, 100}, "aaaa bbbb");
  text->SetFontSize(20);
  // The preferred width ignores the rectangle: nine glyphs of 11 on one line, though only 80 units
  // are available.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 9 * 11);
  // Wrapped to 80: "aaaa" and "bbbb", two lines of 24.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 48);
  text->SetLineSpacing(1.5f);
  // Spacing stretches each line: 2 x 24 x 1.5 = 72.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 72);
}
