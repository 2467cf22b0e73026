// The menu tutorial as a player meets it in the desktop window (under Xvfb when there is no
// display), driven by mouse clicks: a player one level from the second win, past the first
// level's tutorial. The level-complete window's pointer at the menu button, the menu's two steps
// and the next level's top bar with its back button are kept as screenshots in
// test-artifacts/app_window.
#include <gtest/gtest.h>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/ui/Button.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/TopMenu.h"
#include "game/meta/MetaController.h"
#include "game/persistence/UserDBManager.h"
#include "game/tutorial/TutorialCompleteWindow.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialMenuWindow.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowManager.h"

namespace {
constexpr int kSecond = 60;

class MenuTutorialWindowTest : public GameInWindow {
 protected:
  static void StoreProfile() {
    UserRecord& user = UserDBManager::user->Current();
    user.isTutorialComplete = true;
    user.levelCompleteCount = SafeInt(1);
    user.currentLevel = SafeInt(2);
    user.starsCount = SafeInt(1);
    user.Save();
  }
  static CompleteLevelWindow& Complete() {
    return *WindowManager::GetWindowInstance<CompleteLevelWindow>();
  }
  static MenuWindow& Menu() { return *WindowManager::GetMenuWindow(); }
  static TutorialMenuWindow& MenuPart() { return *Menu().menuComponents.Tutorial; }
  static bool HandShown(const TutorialHand* hand) {
    return hand && hand->gameObject()->activeInHierarchy();
  }
};
}  // namespace

TEST_F(MenuTutorialWindowTest, TheWayToTheMenuAndTheFirstCardArePointedOutByClicks) {
  ASSERT_TRUE(display.ready()) << display.error();
  StartGame();
  ASSERT_TRUE(StepUntil([] { return UserDBManager::WasInited(); }, 30 * kSecond));
  StoreProfile();
  ASSERT_TRUE(StepPastConsentUntil([] { return LevelInPlay() != nullptr; }, kStartFrames));
  engine.Step(kSecond);
  for (const auto& trigger : LevelInPlay()->components.upTriggers) Click(trigger.get());

  // The second win, with two stars: the window dims around its menu button and points at it.
  ASSERT_TRUE(StepUntil([] { return Complete().AreButtonsShown(); }, 30 * kSecond));
  TutorialCompleteWindow& pointer = *Complete().components.tutorial;
  ASSERT_TRUE(StepUntil([&] { return HandShown(pointer.hand.get()); }, 5 * kSecond));
  engine.Step(kSecond / 4);
  Shoot("menu-tutorial-complete-window.png");
  Click(Complete().components.mainMenuButton.get());

  // The menu's first step: a mask narrows onto the upgrades button and a hand points at it.
  ASSERT_TRUE(StepUntil([] { return WindowManager::CurrentWindow() == &Menu(); }, 5 * kSecond));
  ASSERT_TRUE(MenuPart().IsRunning());
  engine.Step(kSecond / 4);
  Shoot("menu-tutorial-step1-narrowing.png");
  ASSERT_TRUE(StepUntil([] { return HandShown(MenuPart().hand.get()); }, 5 * kSecond));
  engine.Step(kSecond / 4);
  Shoot("menu-tutorial-step1.png");

  // The second step: the hand on the one card's buy button, which completes the tutorial.
  Click(Menu().menuComponents.openMetaButton.get());
  ASSERT_TRUE(StepUntil([] { return HandShown(MenuPart().hand.get()); }, 5 * kSecond));
  engine.Step(kSecond / 4);
  Shoot("menu-tutorial-step2.png");
  Click(MenuPart().UpgradeButton());
  EXPECT_TRUE(UserDBManager::user->Current().isMenuTutorialComplete);

  // Back in a level, the back button shows beside the hearts.
  Button& play = *Menu().menuComponents.inGameButton;
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto& c = Menu().menuComponents;
        return play.interactable && play.gameObject()->activeInHierarchy() &&
               !c.raycastBlockingImage->gameObject()->activeInHierarchy() &&
               !c.metaBackground->activeInHierarchy();
      },
      10 * kSecond));
  engine.Step(kSecond);
  Shoot("menu-tutorial-done.png");
  Click(&play);
  ASSERT_TRUE(StepUntil([] { return LevelInPlay() != nullptr; }, 10 * kSecond));
  engine.Step(kSecond);
  const TopMenu& top = *WindowManager::GetGameWindow()->topMenu;
  EXPECT_TRUE(top.backButton->gameObject()->activeInHierarchy());
  Shoot("level-back-button.png");
}
