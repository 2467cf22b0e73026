/*
 * Sends simulated touches through the event system and compares the events each object receives,
 * in order. Objects carry recorders that all write to the fixture's one log, so a test checks both
 * who got an event and how events of different objects interleave. The tests cover the choice of
 * the object under the pointer, the turn from press to drag or click, and objects that vanish
 * midway. Taps on the same object that follow closely are counted together, so tests step 30
 * frames where a fresh count is wanted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

using Log = std::vector<std::string>;

namespace {
class EventSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = UiTree::RootCanvas("Game")->rectTransform();
  }

  // A 200 x 100 image at the given offset from the screen centre that logs its presses.
  GameObject* Pressable(const std::string& name, Transform* parent, Vector2 offset = {}) {
    Image* image = UiTree::ImageRect(name, parent, offset, {200, 100});
    image->gameObject()->AddComponent<UiTree::PointerRecorder>(&log);
    return image->gameObject();
  }

  // The middle of a 1080 x 1920 screen, where a Pressable with no offset lies.
  static constexpr Vector2 kCenter{540, 960};
  RectTransform* canvas = nullptr;
  Log log;
};
}  // namespace

TEST_F(EventSystemTest, ThePointerMustMoveTenPixelsBeforeADragBeginsInsteadOfAClick) {
  struct Case {
    float distance;
    Log expected;
  };
  // The threshold is inclusive: 9 pixels still click, 10 already drag. The move that crosses it
  // reports both the beginning and a first drag, and at the release the up comes before the end of
  // the drag.
  const Case cases[] = {
      {0, {"Card:down", "Card:up", "Card:click1"}},
      {9, {"Card:down", "Card:up", "Card:click1"}},
      {10, {"Card:down", "Card:begin-drag", "Card:drag", "Card:up", "Card:end-drag"}},
      {11, {"Card:down", "Card:begin-drag", "Card:drag", "Card:up", "Card:end-drag"}},
  };
  GameObject* card = Pressable("Card", canvas);
  card->AddComponent<UiTree::DragRecorder>(&log);
  for (const Case& c : cases) {
    log.clear();
    harness->Press(kCenter);
    harness->MoveTo(kCenter + Vector2{0, c.distance});
    harness->Release();
    EXPECT_EQ(log, c.expected) << c.distance << " px";
    harness->Step(30);  // past the double-tap window
  }
}

TEST_F(EventSystemTest, TheReleaseGoesToThePressedObjectWhereverItHappens) {
  Pressable("Button", canvas);
  Pressable("Other", canvas, {0, 400});
  harness->Press(kCenter);
  harness->MoveTo(kCenter + Vector2{0, 400});
  harness->Release();
  // The finger lifts over Other, which hears nothing. Button gets the up because it took the
  // press, but no click, since the pointer is no longer over it.
  EXPECT_EQ(log, (Log{"Button:down", "Button:up"}));

  log.clear();
  harness->Step(30);
  harness->Press(kCenter);
  harness->MoveTo({5, 5});
  harness->MoveTo(kCenter + Vector2{20, 0});
  harness->Release();
  // Back over the button at the release, with nothing to drag: still a click.
  EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click1"}));
}

TEST_F(EventSystemTest, ADragBelongsToTheObjectThatTookItAndCancelsTheClick) {
  RectTransform* list = UiTree::Stretched("List", canvas);
  list->gameObject()->AddComponent<Image>();
  list->gameObject()->AddComponent<UiTree::DragRecorder>(&log);
  // Row records presses but handles no drags, so the drag goes to its parent List while the press
  // stays with Row.
  Pressable("Row", list);
  harness->Press(kCenter);
  harness->MoveTo(kCenter + Vector2{0, 30});
  harness->MoveTo(kCenter + Vector2{0, 300});
  harness->Release();
  // Row gets its up as soon as List takes the drag, before the first drag event and long before
  // the finger lifts, and it never clicks. When one object takes both press and drag, the up comes
  // at the release instead.
  EXPECT_EQ(log, (Log{"Row:down", "List:begin-drag", "Row:up", "List:drag", "List:drag",
                      "List:end-drag"}));
}

TEST_F(EventSystemTest, ACanvasGroupThatDoesNotBlockRaycastsLetsTheTapThrough) {
  GameObject* below = Pressable("Below", canvas);
  RectTransform* cover = UiTree::Stretched("Cover", canvas);
  cover->gameObject()->AddComponent<Image>();
  auto* group = cover->gameObject()->AddComponent<CanvasGroup>();

  harness->Tap(below);
  EXPECT_TRUE(log.empty()) << "the cover takes the tap and handles nothing";

  group->blocksRaycasts = false;
  harness->Tap(below);
  EXPECT_EQ(log, (Log{"Below:down", "Below:up", "Below:click1"}));

  log.clear();
  // Placed 300 pixels from the centre, clear of Below, so a tap that passes through Inner finds no
  // other recorder and the log stays empty.
  GameObject* inner = Pressable("Inner", cover, {0, 300});
  harness->Tap(inner);
  EXPECT_TRUE(log.empty()) << "a group reaches the whole subtree";
  inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  harness->Tap(inner);
  EXPECT_EQ(log, (Log{"Inner:down", "Inner:up", "Inner:click1"}));
}

TEST_F(EventSystemTest, AFullScreenOverlayBlocksWhatLiesUnderIt) {
  GameObject* button = Pressable("Button", canvas);
  // Made after the game canvas, and also made before it: the sorting order decides.
  for (bool earlierSibling : {false, true}) {
    log.clear();
    Canvas* overlay = UiTree::RootCanvas("Overlay", 10);
    if (earlierSibling) overlay->transform()->SetAsFirstSibling();
    RectTransform* backdrop = UiTree::Stretched("Backdrop", overlay->rectTransform());
    Image* shroud = backdrop->gameObject()->AddComponent<Image>();
    harness->Tap(button);
    EXPECT_TRUE(log.empty());

    shroud->raycastTarget = false;
    harness->Tap(button);
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click1"}));
    // Removes this round's overlay, so that the second round meets only its own.
    DestroyImmediate(overlay->gameObject());
    harness->Step(30);
  }
}

// Both images cover the same rectangle, so only the drawing order decides. Each tap lands on a
// different object from the one before, which is why every click counts as the first without a
// pause between them.
TEST_F(EventSystemTest, TheTopmostGraphicTakesThePress) {
  GameObject* back = Pressable("Back", canvas);
  GameObject* front = Pressable("Front", canvas);
  harness->Tap(kCenter);
  EXPECT_EQ(log, (Log{"Front:down", "Front:up", "Front:click1"}));

  log.clear();
  front->transform()->SetAsFirstSibling();
  harness->Tap(kCenter);
  EXPECT_EQ(log, (Log{"Back:down", "Back:up", "Back:click1"}));

  log.clear();
  // A canvas that overrides sorting lifts its subtree above later siblings.
  auto* lifted = front->AddComponent<Canvas>();
  lifted->overrideSorting = true;
  lifted->sortingOrder = 1;
  harness->Tap(kCenter);
  EXPECT_EQ(log, (Log{"Front:down", "Front:up", "Front:click1"}));

  log.clear();
  front->SetActive(false);
  back->GetComponent<Image>()->raycastTarget = false;
  harness->Tap(kCenter);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, PaddingAndRectMasksShapeTheHitArea) {
  GameObject* button = Pressable("Button", canvas);
  auto* image = button->GetComponent<Image>();
  // The button is 200 wide, so its right edge lies 100 from the centre: one point is 5 pixels
  // inside it, the other 5 outside.
  const Vector2 nearRightEdge = kCenter + Vector2{95, 0};
  const Vector2 pastRightEdge = kCenter + Vector2{105, 0};
  harness->Tap(pastRightEdge);
  EXPECT_TRUE(log.empty());
  // The third value moves the right edge, and a negative one outwards: the edge goes to 110, so
  // 105 hits. With 10 it goes to 90, so 95 misses.
  image->raycastPadding = {0, 0, -10, 0};
  harness->Tap(pastRightEdge);
  EXPECT_EQ(log.size(), 3u);

  log.clear();
  image->raycastPadding = {0, 0, 10, 0};
  harness->Tap(nearRightEdge);
  EXPECT_TRUE(log.empty());

  image->raycastPadding = {};
  // The clip spans from -100 to 0 across the centre line. The point at 95 falls outside it, while
  // the one at -60 is inside both clip and button.
  RectTransform* clip =
      UiTree::Rect("Clip", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 0}, {100, 100});
  clip->gameObject()->AddComponent<RectMask2D>();
  button->transform()->SetParent(clip, true);
  harness->Tap(nearRightEdge);
  EXPECT_TRUE(log.empty()) << "clipped away by the mask";
  harness->Tap(kCenter + Vector2{-60, 0});
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventSystemTest, AnInvertedStencilLayerLetsTapsThroughItsRoundHole) {
  Pressable("Button", canvas);
  RectTransform* hole = UiTree::Rect("Hole", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});
  // The hole's image only gives the mask its shape; as a raycast target it could take the tap
  // meant for the button below.
  hole->gameObject()->AddComponent<Image>()->raycastTarget = false;
  hole->gameObject()->AddComponent<Mask>()->raycastShape = Mask::Shape::Ellipse;
  RectTransform* dim = UiTree::Rect("Dim", hole, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1080, 1920});
  auto* dimImage = dim->gameObject()->AddComponent<Image>();
  // A copy of the default material, because setting the stencil comparison on the shared one would
  // change it for its other users too.
  dimImage->material = std::make_shared<Material>(*Material::defaultUI());
  dimImage->material->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  dim->gameObject()->AddComponent<UiTree::PointerRecorder>(&log);

  // The circle has a radius of 150. This point is 90 from the centre, so it is in the hole and
  // also on the button. The point (140, 140) is about 198 away, outside the circle though inside
  // the 300 x 300 square.
  harness->Tap(kCenter + Vector2{90, 0});
  EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click1"}));
  log.clear();
  // Inside the mask's square but outside its circle, and well outside: the dimming layer.
  harness->Tap(kCenter + Vector2{140, 140});
  harness->Step(30);
  harness->Tap(kCenter + Vector2{0, 500});
  EXPECT_EQ(log, (Log{"Dim:down", "Dim:up", "Dim:click1", "Dim:down", "Dim:up", "Dim:click1"}));
}

TEST_F(EventSystemTest, EachFingerPressesAndClicksOnItsOwn) {
  GameObject* left = Pressable("Left", canvas, {-300, 0});
  GameObject* right = Pressable("Right", canvas, {300, 0});
  // Both touches are queued before a single step, so they arrive together; the ids 3 and 7 tell
  // the fingers apart.
  harness->backend().Queue({InputEvent::Kind::TouchDown, 3, harness->ScreenCenterOf(left)});
  harness->backend().Queue({InputEvent::Kind::TouchDown, 7, harness->ScreenCenterOf(right)});
  harness->Step();
  harness->backend().Queue({InputEvent::Kind::TouchUp, 7, harness->ScreenCenterOf(right)});
  harness->Step();
  // The finger that pressed Left lifts over Right: Left gets its up without a click, and Right
  // gets nothing from it.
  harness->backend().Queue({InputEvent::Kind::TouchUp, 3, harness->ScreenCenterOf(right)});
  harness->Step();
  EXPECT_EQ(log, (Log{"Left:down", "Right:down", "Right:up", "Right:click1", "Left:up"}));
}

TEST_F(EventSystemTest, QuickRepeatedTapsCountClicks) {
  GameObject* button = Pressable("Button", canvas);
  harness->Tap(button);
  harness->Tap(button);
  harness->Step(30);
  harness->Tap(button);
  EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click1", "Button:down", "Button:up",
                      "Button:click2", "Button:down", "Button:up", "Button:click1"}));
}

TEST_F(EventSystemTest, AnObjectThatGoesAwayWhilePressedIsLeftAlone) {
  GameObject* button = Pressable("Button", canvas);
  button->AddComponent<UiTree::DragRecorder>(&log);
  harness->Press(kCenter);
  harness->MoveTo(kCenter + Vector2{0, 40});
  // Destroyed in the middle of a drag: the later move and the release must add no drag, up or
  // end-drag to the log.
  DestroyImmediate(button);
  harness->MoveTo(kCenter + Vector2{0, 80});
  harness->Release();
  EXPECT_EQ(log, (Log{"Button:down", "Button:begin-drag", "Button:drag"}));

  // A click handler may close its own window.
  log.clear();
  GameObject* close = Pressable("Close", canvas);
  auto* closeButton = close->AddComponent<Button>();
  closeButton->onClick.AddListener([close] { DestroyImmediate(close); });
  harness->Tap(kCenter);
  EXPECT_EQ(log, (Log{"Close:down", "Close:up", "Close:click1"}));
  // The window is gone after its own click, so this tap finds nothing and the log keeps its three
  // entries.
  harness->Tap(kCenter);
  EXPECT_EQ(log.size(), 3u);
}
