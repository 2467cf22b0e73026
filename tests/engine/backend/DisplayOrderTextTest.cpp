// Labels whose text the game already put into display order (Hebrew reversed, Arabic in its
// joined letter forms and reversed) are drawn as given: no second reversal, no second shaping.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/sdl/TextPainter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "support/SdlEngine.h"

namespace {
// "مرحبا" in logical order, and as the game prepares it: initial meem, final reh, initial hah,
// medial beh, final alef, reversed.
constexpr const char* kArabicLogical = "\u0645\u0631\u062D\u0628\u0627";
constexpr const char* kArabicPrepared = "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
// "שלום 2026" in logical order, and reversed for display with the number kept.
constexpr const char* kHebrewLogical = "\u05E9\u05DC\u05D5\u05DD 2026";
constexpr const char* kHebrewPrepared = "2026 \u05DD\u05D5\u05DC\u05E9";

struct Ink {
  int left = 1 << 30, right = -1, count = 0;
};

class DisplayOrderTextTest : public ::testing::Test {
 protected:
  SdlEngine engine{SdlEngine::Offscreen()};
  Canvas* canvas = UiTree::RootCanvas();

  Text* Label(const std::string& text, float y, bool displayOrder) {
    RectTransform* rect =
        UiTree::Rect("Label", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {900, 160});
    Text* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(110);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetDisplayOrder(displayOrder);
    return label;
  }

  // The drawn text's pieces from left to right, joined.
  std::string Drawn(const Text& label, bool* anyRightToLeft) {
    std::string drawn;
    for (const auto& line : engine.backend().textPainter().Layout(label, 1)) {
      for (const auto& placed : line) {
        drawn += placed.piece.text;
        *anyRightToLeft = *anyRightToLeft || placed.piece.rightToLeft;
      }
    }
    return drawn;
  }

  static Ink InkOf(const PixelImage& frame, const Text& label) {
    const Rect box = label.rectTransform()->ScreenRect();
    Ink ink;
    for (int py = frame.height - static_cast<int>(box.yMax());
         py < frame.height - static_cast<int>(box.yMin()); ++py) {
      for (int px = static_cast<int>(box.xMin()); px < static_cast<int>(box.xMax()); ++px) {
        const Color c = frame.At(px, py);
        if (c.r + c.g + c.b < 1.5f) continue;
        ++ink.count;
        ink.left = std::min(ink.left, px);
        ink.right = std::max(ink.right, px);
      }
    }
    return ink;
  }
};

TEST_F(DisplayOrderTextTest, APreparedLabelIsDrawnLeftToRightAsGiven) {
  for (const char* prepared : {kArabicPrepared, kHebrewPrepared}) {
    SCOPED_TRACE(prepared);
    bool reversed = false;
    EXPECT_EQ(Drawn(*Label(prepared, 0, true), &reversed), prepared);
    EXPECT_FALSE(reversed);
    // Without the mode the same text would be ordered a second time.
    bool reorderedAgain = false;
    Drawn(*Label(prepared, 0, false), &reorderedAgain);
    EXPECT_TRUE(reorderedAgain);
  }
}

TEST_F(DisplayOrderTextTest, PreparedTextLooksLikeTheLogicalTextShapedByTheRenderer) {
  struct Case {
    const char* logical;
    const char* prepared;
  };
  for (const Case& c :
       {Case{kArabicLogical, kArabicPrepared}, Case{kHebrewLogical, kHebrewPrepared}}) {
    SCOPED_TRACE(c.logical);
    Text* shaped = Label(c.logical, 300, false);
    Text* given = Label(c.prepared, -300, true);
    const PixelImage& frame = engine.Capture(
        TestPaths::BinaryDir() / "test-artifacts" / "engine_backend" /
        (std::string("display-order-") + (c.logical == kArabicLogical ? "ar" : "he") + ".png"));
    const Ink a = InkOf(frame, *shaped), b = InkOf(frame, *given);
    ASSERT_GT(a.count, 500);
    EXPECT_NEAR(b.count, a.count, a.count * 0.05) << "the same glyphs";
    EXPECT_NEAR(b.right - b.left, a.right - a.left, 6) << "joined the same way";
    // Column by column the two drawings match: same letters in the same places.
    const Rect boxA = shaped->rectTransform()->ScreenRect();
    const Rect boxB = given->rectTransform()->ScreenRect();
    int differing = 0, compared = 0;
    for (int dy = 0; dy < static_cast<int>(boxA.height); ++dy) {
      for (int dx = 0; dx < static_cast<int>(boxA.width); ++dx) {
        const Color pa = frame.At(static_cast<int>(boxA.xMin()) + dx,
                                  frame.height - static_cast<int>(boxA.yMax()) + dy);
        const Color pb = frame.At(static_cast<int>(boxB.xMin()) + dx,
                                  frame.height - static_cast<int>(boxB.yMax()) + dy);
        const bool inkA = pa.r + pa.g + pa.b > 1.5f, inkB = pb.r + pb.g + pb.b > 1.5f;
        if (inkA || inkB) ++compared;
        if (inkA != inkB) ++differing;
      }
    }
    EXPECT_LT(differing, compared / 10) << differing << " of " << compared << " pixels differ";
    DestroyImmediate(shaped->gameObject());
    DestroyImmediate(given->gameObject());
  }
}

TEST_F(DisplayOrderTextTest, PreparedLinesAreNeverWrapped) {
  Text* label =
      Label(std::string(kHebrewPrepared) + " " + kHebrewPrepared + " " + kHebrewPrepared, 0, true);
  label->rectTransform()->SetSizeDelta({200, 600});
  EXPECT_EQ(label->generated().lines.size(), 1u);
  label->SetText(std::string(kHebrewPrepared) + "\n" + kHebrewPrepared);
  EXPECT_EQ(label->generated().lines.size(), 2u);
}
}  // namespace
