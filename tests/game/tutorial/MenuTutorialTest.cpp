// The menu tutorial as a player meets it: its pointer at the main-menu button of the
// level-complete window, and its steps in the menu, driven by taps through the headless harness.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialCompleteWindow.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialMenuWindow.h"
#include "game/windows/MenuScenario.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowsScenario.h"

namespace {
// Each test sets the player's record with StartBeforeTheSecondWin, then calls Win, because the
// pointer is read only once the level-complete window shows its buttons.
class MenuTutorialTest : public WindowsScenario {
 protected:
  // A player one win from the second completed level, with the stars and menu tutorial given.
  void StartBeforeTheSecondWin(int stars, bool menuTutorialDone) {
    // The stars given are those before the win, which adds its own: 0 here means one star on the
    // level-complete window, 1 means two.
    StartGame([stars, menuTutorialDone](UserRecord& user) {
      user.currentLevel = SafeInt(2);
      user.levelCompleteCount = SafeInt(1);
      user.starsCount = SafeInt(stars);
      user.isMenuTutorialComplete = menuTutorialDone;
    });
  }
  // Wins the level and waits for the window's buttons.
  void Win() {
    FindAllPairs();
    // A failed ASSERT in this helper returns from Win alone, so the calling test still runs on and
    // may report follow-up failures.
    ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 1200));
  }
  static TutorialCompleteWindow& Pointer() { return *CompleteWindow().components.tutorial; }
  static Button& MenuButton() { return *CompleteWindow().components.mainMenuButton; }
  // A null part, or one under an inactive parent, counts as not shown, so a false result alone
  // does not prove that the part itself was switched off.
  static bool Shown(const Component* part) {
    return part && part->gameObject()->activeInHierarchy();
  }
};

TEST_F(MenuTutorialTest, TheSecondWinWithStarsDimsAroundTheMenuButtonAndPointsAtIt) {
  StartBeforeTheSecondWin(1, false);
  Win();
  ASSERT_TRUE(Shown(&MenuButton()));
  EXPECT_TRUE(User().isMenuTutorialStarted);
  TutorialCompleteWindow& pointer = Pointer();
  EXPECT_TRUE(Shown(pointer.mask.get()));
  EXPECT_TRUE(Shown(pointer.fadeBackground.get()));
  EXPECT_FALSE(Shown(pointer.hand.get())) << "the hand waits for the dimming";
  // The alpha is still under its target, so the checks above are made during the fade and not
  // after it.
  EXPECT_LT(pointer.fadeBackground->color.a, pointer.targetColor.a);

  harness->StepSeconds(0.5);
  EXPECT_EQ(pointer.fadeBackground->color, pointer.targetColor);
  ASSERT_TRUE(Shown(pointer.hand.get()));
  EXPECT_EQ(Vector2(pointer.hand->transform()->localPosition), Vector2(220, -785));
  EXPECT_TRUE(pointer.hand->IsPulsing());
  harness->StepSeconds(0.45);
  // The scale is read on the hand's own transform, not on its image, so this fails if only the
  // image pulses.
  EXPECT_GT(pointer.hand->transform()->localScale.x, 1.3f) << "the whole hand grows to 1.4";
  // The cut-out and the hand sit on the button.
  const Rect button = static_cast<RectTransform*>(MenuButton().transform())->ScreenRect();
  EXPECT_TRUE(button.Contains(Vector2(pointer.mask->transform()->position())));
  EXPECT_TRUE(button.Contains(Vector2(pointer.hand->transform()->position())));

  harness->Tap(MenuButton().gameObject());
  harness->Step(2);
  EXPECT_TRUE(IsCurrent(*WindowManager::GetMenuWindow())) << "the button's own way to the menu";
  // The window has been left, so hierarchy visibility would say little here. Reading activeSelf
  // shows that the pointer switched its own three objects off.
  EXPECT_FALSE(pointer.mask->gameObject()->activeSelf());
  EXPECT_FALSE(pointer.fadeBackground->gameObject()->activeSelf());
  EXPECT_FALSE(pointer.hand->gameObject()->activeSelf());
  EXPECT_FALSE(pointer.IsPointing());
}

// Each case starts a new game and wins it. With 0 stars the win brings one and even the button
// stays away; with 1 it brings two, and then only the completed flag decides whether the button is
// pointed at.
TEST_F(MenuTutorialTest, TheMenuButtonIsPointedAtOnlyWhileTheTutorialIsOpenAndStarsAreThere) {
  const struct {
    const char* what;
    int stars;
    bool menuTutorialDone;
    bool button, pointed;
  } cases[] = {{"one star after the win", 0, false, false, false},
               {"the menu tutorial done", 1, true, true, false},
               {"two stars, the tutorial open", 1, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartBeforeTheSecondWin(c.stars, c.menuTutorialDone);
    Win();
    // This runs past the half second the dimming needs, so a missing pointer is not just a late
    // one.
    harness->StepSeconds(0.6);
    EXPECT_EQ(Shown(&MenuButton()), c.button);
    EXPECT_EQ(Shown(Pointer().fadeBackground.get()), c.pointed);
    EXPECT_EQ(Pointer().IsPointing(), c.pointed);
    EXPECT_EQ(User().isMenuTutorialStarted, c.pointed);
  }
}

TEST_F(MenuTutorialTest, TheDimmingTakesTheTapsOfTheWindowsOtherButtonsOnlyTheMenuButtonLeadsOn) {
  StartBeforeTheSecondWin(1, false);
  Win();
  Button& next = *CompleteWindow().components.continueButton;
  // The continue button becomes pressable later than it is shown. Without this wait the press
  // below could fail because the button is disabled, and the dimming would prove nothing.
  ASSERT_TRUE(harness->StepUntil([&] { return next.interactable; }, 600));
  ASSERT_TRUE(Pointer().IsPointing());
  for (Button* button : Buttons(CompleteWindow())) {
    if (button == &MenuButton()) continue;
    // The ray goes through the middle of each other button, and the first object hit has to be the
    // dimming, meaning it lies above them all.
    const RaycastResult hit =
        GraphicRaycaster::Raycast(Harness::ScreenCenterOf(button->gameObject()));
    EXPECT_EQ(hit.gameObject.get(), Pointer().fadeBackground->gameObject())
        << button->gameObject()->name;
  }
  Press(&next);
  // A full second leaves time for a delayed window change to show up before the checks.
  harness->StepSeconds(1);
  EXPECT_TRUE(IsCurrent(CompleteWindow())) << "the continue button under the dimming does nothing";
  EXPECT_FALSE(Controller().IsInGame());
  EXPECT_TRUE(Pointer().IsPointing());
  EXPECT_TRUE(Shown(Pointer().hand.get()));

  Press(&MenuButton());
  harness->Step(2);
  EXPECT_TRUE(IsCurrent(*WindowManager::GetMenuWindow()));
  EXPECT_FALSE(Pointer().IsPointing());
}

TEST_F(MenuTutorialTest, TheMenuButtonPressedWhileTheDimmingFadesInLeavesNothingBehind) {
  StartBeforeTheSecondWin(1, false);
  Win();
  // The button has popped in; the hand comes at half a second.
  harness->StepSeconds(0.35);
  // These two checks pin the moment: the dimming is up and the hand is still to come, so the press
  // lands inside the fade.
  ASSERT_TRUE(Shown(Pointer().fadeBackground.get()));
  ASSERT_FALSE(Shown(Pointer().hand.get()));
  Press(&MenuButton());
  harness->Step(2);
  ASSERT_TRUE(IsCurrent(*WindowManager::GetMenuWindow()));
  // The hand was due at half a second. Running well past that would reveal one still scheduled by
  // the interrupted fade.
  harness->StepSeconds(1);
  EXPECT_FALSE(Pointer().mask->gameObject()->activeSelf());
  EXPECT_FALSE(Pointer().fadeBackground->gameObject()->activeSelf());
  EXPECT_FALSE(Pointer().hand->gameObject()->activeSelf()) << "no hand comes after the fade";
  EXPECT_FALSE(Pointer().IsPointing());
}
}  // namespace

namespace {
// Drives the tutorial inside the menu itself. The steps are told apart by where the hand sits, so
// each check of its place comes after WaitForTheHand.
class MenuPartTest : public MenuScenario {
 protected:
  static TutorialMenuWindow& Part() { return *C().Tutorial; }
  static bool Interactable(const Ref<Button>& button) { return button && button->interactable; }
  bool WaitForTheHand() {
    return harness->StepUntil([] { return Shown(Part().hand); }, 600);
  }
  // Tests only that the hand's position lies inside the target's screen rectangle. A hidden hand
  // could pass too, so its visibility has to be checked first.
  static bool HandOn(const Component* target) {
    const Rect box = static_cast<const RectTransform*>(target->transform())->ScreenRect();
    return box.Contains(Vector2(Part().hand->transform()->position()));
  }
};

TEST_F(MenuPartTest, TheMenuLeadsToTheUpgradesAndTheFirstCardThenNeverAgain) {
  // Two stars pay for the one-star first card and leave one over, which is the count checked after
  // the buy.
  const Profile profile = Profile().Stars(2).TutorialNotDone();
  StartAtTheMenu(profile);
  // Step 1: the play button held, the settings faded, a mask narrowing onto the upgrades button.
  EXPECT_TRUE(Part().IsRunning());
  EXPECT_FALSE(Interactable(C().inGameButton));
  EXPECT_FALSE(Interactable(C().settingsButton));
  Press(C().inGameButton);
  harness->Step(2);
  EXPECT_TRUE(IsCurrent(Menu())) << "the held play button does nothing";
  ASSERT_TRUE(Shown(Part().maskStep1));
  // The mask starts stretched and must be back at scale one by the time the hand appears, so this
  // has to be read before the wait.
  EXPECT_GT(Part().maskStep1->transform()->localScale.y, 1.5f) << "still stretched";
  ASSERT_TRUE(WaitForTheHand());
  EXPECT_EQ(Part().maskStep1->transform()->localScale, Vector3::one());
  EXPECT_FALSE(Shown(C().settingsButtonHolder)) << "the settings button has faded out";
  EXPECT_TRUE(HandOn(C().openMetaButton.get()));
  EXPECT_TRUE(Part().hand->IsPulsing());

  // Step 2: the popup with its one card and no way out, the hand on the card's buy button.
  Press(C().openMetaButton);
  EXPECT_FALSE(Shown(Part().maskStep1));
  // The hand has to be gone here, or the next WaitForTheHand would return at once on the hand of
  // step 1.
  EXPECT_FALSE(Shown(Part().hand));
  ASSERT_TRUE(Shown(C().metaBackground));
  ASSERT_TRUE(WaitForTheHand());
  ASSERT_EQ(Cards().size(), 1u);
  EXPECT_EQ(Part().UpgradeButton(), Cards()[0]->upgradeButtonInPopup.get());
  EXPECT_FALSE(Shown(C().closeMetaPopupButton));
  EXPECT_TRUE(HandOn(Cards()[0]->upgradeButtonInPopup.get()));
  EXPECT_FALSE(Interactable(C().inGameButton));
  EXPECT_FALSE(Interactable(C().metaInGameButton));
  Press(C().metaInGameButton);
  harness->Step(2);
  EXPECT_TRUE(IsCurrent(Menu())) << "the popup's play button is held too";
  EXPECT_TRUE(Shown(C().metaBackground));
  EXPECT_TRUE(Part().IsRunning());

  // The buy completes the tutorial: the card is bought as any other, and the menu is given back.
  Press(Cards()[0]->upgradeButtonInPopup);
  // The flag, the star count and the buttons are read right after the press, before the purchase
  // has played out. The settings holder and the card's IsDone are read only after
  // kPurchaseSeconds.
  EXPECT_TRUE(User().isMenuTutorialComplete);
  EXPECT_FALSE(Part().IsRunning());
  EXPECT_FALSE(Shown(Part().hand));
  EXPECT_EQ(User().starsCount.GetValue(), 1) << "the first card costs one star";
  EXPECT_TRUE(Interactable(C().inGameButton));
  EXPECT_TRUE(Interactable(C().metaInGameButton));
  EXPECT_TRUE(Interactable(C().settingsButton));
  harness->StepSeconds(kPurchaseSeconds);
  EXPECT_TRUE(Shown(C().settingsButtonHolder));
  EXPECT_TRUE(UserDBManager::userMetaData->GetMetaData(0).IsDone);

  // The profile passed again still has the tutorial not done, so the checks below hold only if
  // this start keeps the flag set by the buy.
  StartAtTheMenu(profile, true);
  harness->StepSeconds(1);
  EXPECT_FALSE(Part().IsRunning());
  EXPECT_FALSE(Shown(Part().maskStep1));
  EXPECT_FALSE(Shown(Part().hand));
  EXPECT_TRUE(Interactable(C().inGameButton));
}

// Completion is recorded by the buy, not by opening the popup. A player who leaves at step 2
// therefore starts over at the upgrades button instead of resuming in the popup.
TEST_F(MenuPartTest, ANewStartBeforeTheBuyLeadsThePlayerAgainFromTheFirstStep) {
  const Profile profile = Profile().Stars(2).TutorialNotDone();
  StartAtTheMenu(profile);
  ASSERT_TRUE(WaitForTheHand());
  Press(C().openMetaButton);
  ASSERT_TRUE(WaitForTheHand());

  StartAtTheMenu(profile, true);
  EXPECT_FALSE(User().isMenuTutorialComplete);
  EXPECT_TRUE(Part().IsRunning());
  EXPECT_TRUE(Shown(Part().maskStep1));
  EXPECT_FALSE(Interactable(C().inGameButton));
  ASSERT_TRUE(WaitForTheHand());
  EXPECT_TRUE(HandOn(C().openMetaButton.get()));
}
}  // namespace
