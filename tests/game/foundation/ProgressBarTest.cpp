/*
 * Checks that progress becomes a horizontal offset of the fill while its vertical offset stays
 * untouched.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTree.h"
#include "game/foundation/ProgressBar.h"
#include "support/EngineTest.h"

using ProgressBarTest = EngineTest;

TEST_F(ProgressBarTest, TheFillSlidesInFromOneFullWidthToTheLeft) {
  Canvas* canvas = UiTree::RootCanvas();
  RectTransform* frame =
      UiTree::Rect("Bar", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 30});
  RectTransform* fill = UiTree::Rect("Fill", frame, {0, 0}, {1, 1}, {0, 7}, {0, 0});
  auto* bar = frame->gameObject()->AddComponent<Code::UI::ProgressBar>();
  bar->_fill = fill;
  // With a 200-wide frame the offset is (progress - 1) * 200, so 0.25 gives -150. The values go up
  // and down to show that a result does not depend on the previous call.
  for (auto [progress, x] : {std::pair{0.25f, -150.f}, {0.f, -200.f}, {1.f, 0.f}, {0.5f, -100.f}}) {
    bar->SetProgress(progress);
    EXPECT_FLOAT_EQ(bar->_value, progress);
    EXPECT_FLOAT_EQ(fill->anchoredPosition().x, x) << progress;
    EXPECT_FLOAT_EQ(fill->anchoredPosition().y, 7);
  }
}
