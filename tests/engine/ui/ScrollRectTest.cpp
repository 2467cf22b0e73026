/*
 * Drives a vertical scroll view through simulated touches, wheel events and direct calls, and
 * reads back where its content ends up. The fixture builds a 400 high window over a 1000 high
 * column, which leaves 600 units of travel: anchored y 0 is normalized position 1, and y 600 is 0.
 * It starts with clamped movement and no inertia so that positions are exact; the test of
 * springing and gliding turns those on for itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

namespace {
class ScrollRectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RectTransform* canvas = UiTree::RootCanvas()->rectTransform();
    // A 400 x 400 window on a column 1000 high, which starts with its top at the window's top.
    RectTransform* view = UiTree::Rect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
    // The image gives the window a surface that presses and the wheel can hit.
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Anchored along the window's top edge with the pivot at its own top, so anchored y reads
    // directly as the distance scrolled. The zero width delta makes it exactly as wide as the
    // window.
    content = UiTree::Rect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    scroll->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p.y); });
  }

  static constexpr Vector2 kCenter{540, 960};
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  // The vertical part of each position the view reports, in order.
  std::vector<float> reported;
};
}  // namespace

TEST_F(ScrollRectTest, ClampedContentFollowsTheFingerButNeverLeavesTheWindowUncovered) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // The content follows the finger from where the drag began, past the threshold.
  harness->Press(kCenter);
  // This move only begins the drag: the content stays put, and later movement is measured from
  // here, so the move to 320 shifts it by 320 - 20 = 300.
  harness->MoveTo(kCenter + Vector2{0, 20});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  harness->MoveTo(kCenter + Vector2{80, 320});
  harness->Release();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "horizontal scrolling is off";
  // 300 of 600 units scrolled is half way.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  harness->Drag(kCenter, kCenter + Vector2{0, 1000}, 4);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  harness->Drag(kCenter, kCenter - Vector2{0, 2000}, 4);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back(), 1);
}

TEST_F(ScrollRectTest, TheNormalizedPositionPlacesTheContent) {
  scroll->SetVerticalNormalizedPosition(0.25f);
  // (1 - 0.25) x 600 = 450.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450);
  scroll->SetNormalizedPosition({0.5f, 1});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 1)) << "content no wider than the window";
}

TEST_F(ScrollRectTest, AScrollViewScaledToNothingKeepsItsPlace) {
  scroll->SetVerticalNormalizedPosition(0.25f);
  // A panel that pops in and out by its scale passes through 0.
  scroll->transform()->localScale = Vector3(0, 0, 1);
  // Several frames pass at scale 0, so a per-frame update that derived the position from the
  // collapsed size would lose it here.
  harness->Step(3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  scroll->transform()->localScale = Vector3(0.5f, 0.5f, 1);
  harness->Step(3);
  // The offset is in the view's own units, so half scale leaves it at 450.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 450);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndInertiaGlidesToAStop) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  // The content already rests at its top, so pulling down goes straight past the edge.
  harness->Drag(kCenter, kCenter - Vector2{0, 300}, 3);
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300) << "the pull past the edge gives less than the finger moved";
  harness->StepSeconds(2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = true;
  harness->Drag(kCenter, kCenter + Vector2{0, 200}, 4);
  const float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0);
  harness->Step(5);
  EXPECT_GT(content->anchoredPosition().y, released);
  harness->StepSeconds(10);
  // Compared exactly: the glide has to end at zero speed, not merely fade towards it.
  EXPECT_EQ(scroll->velocity(), Vector2{});
  EXPECT_LE(content->anchoredPosition().y, 600);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheContentUnderThePointer) {
  scroll->scrollSensitivity = 50;
  // The move comes first so that the pointer is over the window when the wheel event arrives.
  harness->backend().Queue({InputEvent::Kind::MouseMove, 0, kCenter});
  harness->backend().Queue({InputEvent::Kind::Scroll, 0, {0, -2}});
  harness->Step();
  // Two notches down at 50 units each move the content up by 100.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
}
