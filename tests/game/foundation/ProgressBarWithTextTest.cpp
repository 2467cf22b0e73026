/*
 * Wires a filled image and a label into a bar by hand, then checks that one call updates both.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTree.h"
#include "game/foundation/ProgressBarWithText.h"
#include "support/EngineTest.h"

using ProgressBarWithTextTest = EngineTest;

TEST_F(ProgressBarWithTextTest, TheFillAndTheLabelShowWhatTheyAreGiven) {
  Canvas* canvas = UiTree::RootCanvas();
  Image* fill = UiTree::ImageRect("Fill", canvas->transform(), {}, {200, 30});
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  auto* label = UiTree::Stretched("Label", fill->transform())->gameObject()->AddComponent<Text>();
  auto* bar = fill->gameObject()->AddComponent<Code::UI::ProgressBarWithText>();
  bar->_fill = fill;
  bar->_text = label;
  // The text is passed in ready-made and shown as it is; 0.4 drives only the stored value and the
  // fill amount.
  bar->SetProgress(0.4f, "2/5");
  EXPECT_FLOAT_EQ(bar->_value, 0.4f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
  EXPECT_EQ(label->text(), "2/5");
}
