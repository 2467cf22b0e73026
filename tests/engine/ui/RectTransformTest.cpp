/*
 * Checks how anchors, pivots, offsets and sizes turn into rectangles, both in local canvas units
 * and in world corners, which here are screen pixels. The fixture nests a bar in a badge in a
 * panel on a root canvas, so an error at one level shows in those below. Tests change one level
 * and read the others at once, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

namespace {
void ExpectCorners(const RectTransform* rect, Rect expected) {
  const auto corners = rect->GetWorldCorners();
  // Corners run clockwise from the lower left: lower left, upper left, upper right, lower right.
  const Vector2 want[4] = {{expected.xMin(), expected.yMin()},
                           {expected.xMin(), expected.yMax()},
                           {expected.xMax(), expected.yMax()},
                           {expected.xMax(), expected.yMin()}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, want[i].x, 1e-3) << rect->gameObject()->name << " corner " << i;
    EXPECT_NEAR(corners[i].y, want[i].y, 1e-3) << rect->gameObject()->name << " corner " << i;
  }
}

class RectTransformTest : public EngineTest {
 protected:
  // A half-size screen: the 1080 x 1920 reference canvas is drawn at scale 0.5.
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetScreenSize(540, 960);
    canvas = UiTree::RootCanvas()->rectTransform();
    panel = UiTree::Stretched("Panel", canvas);
    panel->SetOffsetMin({100, 200});
    panel->SetOffsetMax({-100, -300});
    // Hangs from the panel's upper-right corner by its own. On screen that corner is (490, 810),
    // and the offset of (-20, -30) halves to (-10, -15), so the badge's corner lands on (480,
    // 795).
    badge = UiTree::Rect("Badge", panel, {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {1, 1});
    // Stretches across the badge, so its width is the badge's 200 less 20, while its height is a
    // plain 40. The pivot on its lower edge sits 10 above the badge's middle: 770 + 5 = 775 on
    // screen.
    bar = UiTree::Rect("Bar", badge, {0, 0.5f}, {1, 0.5f}, {0, 10}, {-20, 40}, {0.5f, 0});
  }
  RectTransform* canvas = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* badge = nullptr;
  RectTransform* bar = nullptr;
};
}  // namespace

TEST_F(RectTransformTest, NestedRectanglesLandWhereTheirAnchorsAndPivotsPutThem) {
  ExpectCorners(canvas, Rect(0, 0, 540, 960));
  EXPECT_EQ(canvas->rect().size(), Vector2(1080, 1920));
  ExpectCorners(panel, Rect::MinMaxRect(50, 100, 490, 810));
  EXPECT_EQ(panel->rect().size(), Vector2(880, 1420));
  ExpectCorners(badge, Rect::MinMaxRect(380, 745, 480, 795));
  ExpectCorners(bar, Rect::MinMaxRect(385, 775, 475, 795));
  EXPECT_EQ(bar->rect(), Rect(-90, 0, 180, 40));
  EXPECT_EQ(badge->ScreenRect(), Rect::MinMaxRect(380, 745, 480, 795));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlacesWhenTheParentResizes) {
  // Moves the panel's right edge in by 200 more units, which is 100 pixels; the badge and the bar
  // shift left by as much and keep their sizes.
  panel->SetOffsetMax({-300, -300});
  EXPECT_EQ(badge->anchoredPosition(), Vector2(-20, -30));
  ExpectCorners(badge, Rect::MinMaxRect(280, 745, 380, 795));
  ExpectCorners(bar, Rect::MinMaxRect(285, 775, 375, 795));

  badge->SetSizeDelta({300, 100});
  EXPECT_EQ(bar->rect().width, 280);
  EXPECT_EQ(bar->anchoredPosition(), Vector2(0, 10));
}

TEST_F(RectTransformTest, ANewScreenSizeRescalesTheCanvasAndEverythingOnIt) {
  // Twice the width brings the scale from 0.5 to 1, so canvas units and pixels now agree.
  harness->SetScreenSize(1080, 1920);
  ExpectCorners(canvas, Rect(0, 0, 1080, 1920));
  ExpectCorners(panel, Rect::MinMaxRect(100, 200, 980, 1620));
  ExpectCorners(badge, Rect::MinMaxRect(760, 1490, 960, 1590));
}

TEST_F(RectTransformTest, ScaleAndZRotationTurnTheWorldCornersAboutThePivot) {
  badge->localRotation = Quaternion::Euler(0, 0, 90);
  badge->localScale = {2, 1, 1};
  // The pivot (upper-right corner) stays at (480, 795); the rectangle, 400 x 100 canvas units
  // after scaling, turns a quarter left about it.
  const auto corners = badge->GetWorldCorners();
  // From the pivot the lower-left corner is at (-200, -100), scaled to (-400, -100), turned to
  // (100, -400), and halved on screen to (50, -200).
  EXPECT_NEAR(corners[0].x, 480 + 50, 1e-3);
  EXPECT_NEAR(corners[0].y, 795 - 200, 1e-3);
  EXPECT_NEAR(corners[2].x, 480, 1e-3);
  EXPECT_NEAR(corners[2].y, 795, 1e-3);
  // The screen rectangle is the upright box around the turned corners, 50 wide and 200 high.
  EXPECT_EQ(badge->ScreenRect(), Rect::MinMaxRect(480, 595, 530, 795));
}

TEST_F(RectTransformTest, OffsetsSizesAndEdgeInsetsAgree) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    Rect worldRect;
  };
  // Inside the panel (world 50..490 x 100..810 at scale 0.5).
  const Case cases[] = {
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rect::MinMaxRect(50, 100, 490, 810)},
      {{0, 0}, {1, 1}, {0, 1}, {40, 20}, {-40, -20}, Rect::MinMaxRect(70, 110, 470, 800)},
      {{0, 0}, {0, 0}, {0.2f, 0.7f}, {10, 10}, {110, 60}, Rect::MinMaxRect(55, 105, 105, 130)},
      {{0.5f, 1}, {0.5f, 1}, {1, 0}, {-50, -100}, {50, 0}, Rect::MinMaxRect(245, 760, 295, 810)},
  };
  for (const Case& c : cases) {
    RectTransform* r = UiTree::Rect("Case", panel, c.anchorMin, c.anchorMax, {}, {}, c.pivot);
    r->SetOffsetMin(c.offsetMin);
    // Has to leave the minimum offset just set untouched, whatever the pivot; the two reads below
    // check this.
    r->SetOffsetMax(c.offsetMax);
    EXPECT_EQ(r->offsetMin(), c.offsetMin);
    EXPECT_EQ(r->offsetMax(), c.offsetMax);
    ExpectCorners(r, c.worldRect);
  }

  RectTransform* strip = UiTree::Rect("Strip", panel, {0.3f, 0.3f}, {0.6f, 0.6f}, {}, {});
  // Each call settles one axis. The top edge lands at 810 - 10 = 800 and the left edge at 50 + 20
  // = 70, wherever the anchors were before.
  strip->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 100);
  strip->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 40, 200);
  ExpectCorners(strip, Rect::MinMaxRect(70, 750, 170, 800));
  strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(strip->rect().width, 300);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceAndFollowsTheNewParentsSize) {
  RectTransform* filler = UiTree::Stretched("Filler", badge);
  RectTransform* inner = UiTree::Rect("Inner", filler, {0, 0}, {0, 0}, {10, 10}, {20, 20});
  const Vector3 before = inner->position();
  filler->SetParent(panel, true);
  // A stretched rectangle with no size of its own takes its new parent's size, even when asked to
  // keep its world place. The inner one stays 10 units from the filler's lower-left corner, and so
  // moves in the world along with that corner.
  EXPECT_EQ(filler->rect().size(), Vector2(880, 1420));
  EXPECT_NEAR(inner->anchoredPosition().x, 10, 1e-3);
  EXPECT_NEAR(inner->anchoredPosition().y, 10, 1e-3);
  EXPECT_FALSE(inner->position() == before);
}
