// The game as a player meets it in the desktop window (under Xvfb when there is no display): the
// app's start-up up to the first level, its tutorial followed with clicks and a two-finger pinch,
// the differences left clicked with the mouse through the window, and the win. The screenshots
// are kept in test-artifacts/app_window.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/startup/GameLoader.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/WindowManager.h"

namespace {
// Generous bounds in frames of 1/60 s for the win's animations up to its buttons.
constexpr int kWinFrames = 60 * 30;
// The tutorial's moves in order: three taps, the pinch, the zoomed pair, the hint button, the
// circled pair and the continue button; a name saves the screen before that move.
const std::vector<std::string> kTutorialShots = {"tutorial-first-pair.png",
                                                 "",
                                                 "",
                                                 "tutorial-pinch.png",
                                                 "tutorial-zoomed-pair.png",
                                                 "tutorial-hint-button.png",
                                                 "",
                                                 "tutorial-continue.png"};

class LevelWindowTest : public GameInWindow {
 protected:
  static bool Won() {
    GameController* controller = GameController::Instance();
    auto* complete = WindowManager::GetWindowInstance<CompleteLevelWindow>();
    return controller && controller->State() == GameStates::AfterGame && complete &&
           complete->gameObject()->activeInHierarchy() && complete->AreButtonsShown();
  }
};

TEST_F(LevelWindowTest, TheFirstLevelIsWonByMouseClicksInTheWindow) {
  ASSERT_TRUE(display.ready()) << display.error();
  StartGame();
  // The load screen shows while the player's data loads and consent is asked.
  engine.Step(3);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
  Shoot("loader.png");
  // The game scene's load, held before it switches scenes so that the bar can be seen following it.
  GameLoader* loader = GameLoader::instance();
  ASSERT_TRUE(
      StepPastConsentUntil([&] { return loader->asyncSceneLoading.has_value(); }, kStartFrames));
  loader->asyncSceneLoading->SetAllowSceneActivation(false);
  engine.Step(kSettleFrames);
  Shoot("loader-progress.png");
  loader->asyncSceneLoading->SetAllowSceneActivation(true);
  ASSERT_TRUE(StepPastConsentUntil([] { return LevelInPlay() != nullptr; }, kStartFrames))
      << "start-up did not bring a level into play";
  engine.Step(kSettleFrames);
  DifferencesLevel* level = LevelInPlay();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(GameController::Instance()->LevelID(), 1);
  Shoot("start.png");

  // A new player: the tutorial leads, and the window shows its hands and circles on the way.
  ASSERT_TRUE(TutorialGuide::IsRunning());
  ASSERT_TRUE(FollowTheTutorial(kTutorialShots)) << "the tutorial did not end";
  engine.Step(kSettleFrames);
  Shoot("mid.png");

  const int found = level->FoundedDifferences();
  for (const auto& trigger : level->components.upTriggers) {
    ASSERT_TRUE(trigger) << "a difference is gone";
    if (trigger->Triggered()) continue;
    engine.Click(static_cast<RectTransform*>(trigger->transform())->ScreenRect().center());
  }
  EXPECT_GT(level->FoundedDifferences(), found) << "clicks after the tutorial find the rest";
  ASSERT_TRUE(StepUntil(&Won, kWinFrames)) << "the level was not won";
  Shoot("win.png");
  // The awarded star has flown into the counter by the time the buttons show.
  engine.Step(kSettleFrames);
  Shoot("win-buttons.png");
}
}  // namespace
