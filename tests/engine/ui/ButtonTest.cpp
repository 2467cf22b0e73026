/*
 * Drives a button through simulated taps and presses, and watches three results: which click
 * listeners run and in what order, whether the click happens at all, and which tint the image
 * gets. The fixture builds one button on an image under a root canvas for each test. Listeners
 * write to the fixture's log, so a test clears it before tapping again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

using Log = std::vector<std::string>;

namespace {
class ButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Canvas* canvas = UiTree::RootCanvas();
    image = UiTree::ImageRect("Play", canvas->transform(), {}, {300, 120});
    button = image->gameObject()->AddComponent<Button>();
  }
  Image* image = nullptr;
  Button* button = nullptr;
  Log log;
};
}  // namespace

TEST_F(ButtonTest, SceneWiredListenersRunBeforeThoseAddedByCode) {
  button->onClick.AddListener([&] { log.push_back("code 1"); });
  button->onClick.AddPersistentListener([&] { log.push_back("scene 1"); });
  // AddListener returns an id, and RemoveListener takes that id, so the test keeps it to remove
  // just this listener later.
  const auto second = button->onClick.AddListener([&] { log.push_back("code 2"); });
  button->onClick.AddPersistentListener([&] { log.push_back("scene 2"); });
  harness->Tap(button->gameObject());
  EXPECT_EQ(log, (Log{"scene 1", "scene 2", "code 1", "code 2"}));

  log.clear();
  button->onClick.RemoveListener(second);
  harness->Step(30);
  harness->Tap(button->gameObject());
  EXPECT_EQ(log, (Log{"scene 1", "scene 2", "code 1"}));

  log.clear();
  // Removes only the listeners added by code: the two persistent ones still run and are still
  // counted.
  button->onClick.RemoveAllListeners();
  harness->Step(30);
  harness->Tap(button->gameObject());
  EXPECT_EQ(log, (Log{"scene 1", "scene 2"}));
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 2);
}

TEST_F(ButtonTest, AListenerRemovedDuringTheClickIsSkippedAndOneAddedWaits) {
  // Declared before the first listener, which captures it by reference. The real id is stored only
  // after the second AddListener, yet the first listener reads it when the click runs, and so
  // removes the right one.
  UIEvent<>::ListenerId later = 0;
  button->onClick.AddListener([&] {
    log.push_back("first");
    button->onClick.RemoveListener(later);
    button->onClick.AddListener([&] { log.push_back("added"); });
  });
  later = button->onClick.AddListener([&] { log.push_back("removed"); });
  button->onClick.Invoke();
  EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(ButtonTest, OnlyAnInteractableButtonClicks) {
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  struct Case {
    bool interactable, groupInteractable, enabled;
    int clicks;
  };
  const Case cases[] = {
      {true, true, true, 1},
      {false, true, true, 0},
      {true, false, true, 0},
      {true, true, false, 0},
  };
  // The group sits on the button's parent, so its flag reaches the button from above. Each row
  // after the first turns off one of the three switches, and one is enough to stop the click.
  auto* group = button->transform()->parent()->gameObject()->AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    clicks = 0;
    button->interactable = c.interactable;
    group->interactable = c.groupInteractable;
    button->SetEnabled(c.enabled);
    harness->Tap(button->gameObject());
    harness->Step(30);
    EXPECT_EQ(clicks, c.clicks);
  }
  button->SetEnabled(true);
  group->interactable = false;
  // The last row left the button's own flag true, so only the parent's group holds it back here. A
  // group on the button itself that ignores its parents cuts that influence off.
  auto* own = button->gameObject()->AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(ButtonTest, TheTargetGraphicIsTintedByTheButtonsState) {
  harness->Step();
  EXPECT_EQ(image->tint, button->colors.normalColor);
  harness->Press(harness->ScreenCenterOf(button->gameObject()));
  EXPECT_EQ(image->tint, button->colors.pressedColor);
  harness->Release();
  EXPECT_EQ(image->tint, button->colors.normalColor);
  button->interactable = false;
  harness->Step();
  EXPECT_EQ(image->tint, button->colors.disabledColor);
  EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
}
