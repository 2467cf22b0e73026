// The quit window opened over the first level's tutorial in the desktop window (under Xvfb when
// there is no display): the back key at the hint step, with the hint button lit above the
// tutorial's dimming and a hand on it. The screen with the window open and after it was left are
// kept as screenshots in test-artifacts/app_window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelUI.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialUI.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/WindowManager.h"

namespace {
// The tutorial's sixth move is the press of the hint button; the back key comes just before it.
const std::vector<std::string> kShots = {"", "", "", "", "", "tutorial-quit-window.png"};

class TutorialQuitWindowTest : public GameInWindow {
 protected:
  static GameWindow& Game() { return *WindowManager::GetGameWindow(); }
  static QuitWindow& Quit() { return *WindowManager::GetWindowInstance<QuitWindow>(); }
  static Vector2 HandTip() {
    return Vector2(Game().tutorialUI->References().thirdHand->transform()->position());
  }

  void PressBack() {
    engine.backend().InjectKey(Key::Escape, true);
    engine.Step();
    engine.backend().InjectKey(Key::Escape, false);
    engine.Step();
  }

  // At the hint step: the back key, a click where the hand points, and the window's continue.
  void OpenAndLeaveTheQuitWindow(const std::string& shot) {
    PressBack();
    ASSERT_EQ(WindowManager::CurrentWindow(), &Quit());
    engine.Step(kSettleFrames);
    Shoot(shot);
    engine.Click(HandTip());
    EXPECT_EQ(WindowManager::CurrentWindow(), &Quit()) << "the click is the window's";
    EXPECT_FALSE(Game().levelUI->levelHint->IsHintActive()) << "the hint button did not hear it";
    // The window's buttons in order: continue, then leave.
    Click(Quit().GetComponentsInChildren<Button>().front());
    ASSERT_TRUE(StepUntil([] { return WindowManager::CurrentWindow() == &Game(); }, kSettleFrames));
    engine.Step(kSettleFrames);
    EXPECT_TRUE(Game().botMenu->hintButton->IsInteractable());
    Shoot("tutorial-after-quit-window.png");
  }
};
}  // namespace

TEST_F(TutorialQuitWindowTest, TheQuitWindowOverTheHintStepHidesTheTutorialAndGivesItBack) {
  ASSERT_TRUE(display.ready()) << display.error();
  StartGame();
  ASSERT_TRUE(StepPastConsentUntil([] { return LevelInPlay() != nullptr; }, kStartFrames));
  engine.Step(kSettleFrames);
  WindowHands hands(engine, kShots,
                    [this](const std::string& shot) { OpenAndLeaveTheQuitWindow(shot); });
  // The guide then presses the hint button as the hand shows, and follows the tutorial to its end.
  EXPECT_TRUE(TutorialGuide::Follow(hands, 60 * 120));
}
