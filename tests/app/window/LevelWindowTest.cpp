// The game as a player meets it in the desktop window (under Xvfb when there is no display): the
// app's start-up up to the first level, every difference clicked with the mouse through the
// window, and the win. The screenshots are kept in test-artifacts/app_window.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/core/Configuration.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/WindowManager.h"

namespace {
// Generous bounds in frames of 1/60 s for the win's animations up to its buttons.
constexpr int kWinFrames = 60 * 30;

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
  Configuration::Set({{"content", {{"packsFolder", (TestPaths::Generated() / "packs").string()}}}});
  StartGame();
  // The load screen shows while the player's data loads and consent is asked.
  engine.Step(3);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
  Shoot("loader.png");
  ASSERT_TRUE(StepPastConsentUntil([] { return LevelInPlay() != nullptr; }, kStartFrames))
      << "start-up did not bring a level into play";
  engine.Step(kSettleFrames);
  DifferencesLevel* level = LevelInPlay();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(GameController::Instance()->LevelID(), 1);
  Shoot("start.png");

  const auto& triggers = level->components.upTriggers;
  ASSERT_FALSE(triggers.empty());
  const size_t half = triggers.size() / 2;
  for (size_t i = 0; i < triggers.size(); ++i) {
    ASSERT_TRUE(triggers[i]) << "difference " << i << " is gone";
    engine.Click(static_cast<RectTransform*>(triggers[i]->transform())->ScreenRect().center());
    if (i + 1 == half) {
      EXPECT_EQ(level->FoundedDifferences(), static_cast<int>(half));
      engine.Step(kSettleFrames);
      Shoot("mid.png");
    }
  }
  ASSERT_TRUE(StepUntil(&Won, kWinFrames)) << "the level was not won";
  Shoot("win.png");
  // The awarded star has flown into the counter by the time the buttons show.
  engine.Step(kSettleFrames);
  Shoot("win-buttons.png");
}
}  // namespace
