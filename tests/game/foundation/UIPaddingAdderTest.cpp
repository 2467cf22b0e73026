/*
 * Applies the padding twice to show that it adds up: y goes from -100 to -140 and then to -180,
 * while x stays at 15. The value is signed, so a negative one lowers y.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTree.h"
#include "game/foundation/UIPaddingAdder.h"
#include "support/EngineTest.h"

using UIPaddingAdderTest = EngineTest;

TEST_F(UIPaddingAdderTest, EachCallMovesTheElementByThePadding) {
  Canvas* canvas = UiTree::RootCanvas();
  RectTransform* panel =
      UiTree::Rect("Panel", canvas->transform(), {0.5f, 1}, {0.5f, 1}, {15, -100}, {300, 80});
  auto* adder = panel->gameObject()->AddComponent<UIPaddingAdder>();
  adder->rectTransform = panel;
  adder->YpaddingValue = -40;
  adder->AddUIPadding();
  EXPECT_EQ(panel->anchoredPosition(), Vector2(15, -140));
  adder->AddUIPadding();
  EXPECT_EQ(panel->anchoredPosition(), Vector2(15, -180));
}
