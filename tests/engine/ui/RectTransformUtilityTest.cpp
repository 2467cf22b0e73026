/*
 * Checks conversions between screen points, world points and a rectangle's own coordinates on a
 * canvas at half scale. One turned card serves the rectangle checks, so a slip in scale, rotation
 * or pivot shows as a wrong number.
 */
#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

using RectTransformUtilityTest = EngineTest;

TEST_F(RectTransformUtilityTest, ScreenPointsMeetRectanglesThroughTheOverlayCamera) {
  harness->SetScreenSize(540, 960);
  RectTransform* canvas = UiTree::RootCanvas()->rectTransform();
  RectTransform* card = UiTree::Rect("Card", canvas, {0, 0}, {0, 0}, {200, 400}, {100, 100});
  card->localRotation = Quaternion::Euler(0, 0, 90);
  // At scale 0.5 the card's pivot sits at screen (100, 200).
  Vector2 local;
  // 10 pixels right of the pivot are 20 canvas units, and undoing the quarter turn makes (20, 0)
  // into (0, -20).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(card, {110, 200}, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, -20, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(card, {120, 220}));
  // 30 pixels are 60 units, past the half size of 50; the 20 pixels above were 40 units.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(card, {130, 200}));

  // A zero scale cannot be inverted, so there is no local point to return.
  card->localScale = {0, 1, 1};
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(card, {100, 200}, local));

  const Vector3 world = Camera::main()->ScreenToWorldPoint({12, 34, 5});
  EXPECT_EQ(world, Vector3(12, 34, 5));
  EXPECT_EQ(Camera::main()->WorldToScreenPoint(world), world);
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(card->position()), Vector2(100, 200));
}
