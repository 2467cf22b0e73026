// The game as a player meets it in the desktop window (under Xvfb when there is no display): the
// app's start-up up to the first level, its tutorial followed with clicks and a two-finger pinch,
// the differences left clicked with the mouse through the window, and the win. The screenshots
// are kept in test-artifacts/app_window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>

#include "app/GameStart.h"
#include "app/TutorialGuide.h"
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
// Far more than the tutorial takes: a click is two frames, a wait one.
constexpr int kTutorialMoves = 60 * 120;

// The player's mouse and fingers on the window. Before some moves it saves what the player sees.
class WindowHands : public PlayerHands {
 public:
  using Shoot = std::function<void(const std::string&)>;
  WindowHands(SdlEngine& engine, Shoot shoot) : engine_(engine), shoot_(std::move(shoot)) {}

  void Tap(Vector2 at) override {
    Before();
    engine_.Click(at);
  }
  void Pinch(Vector2 centre) override {
    Before();
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps + 1; ++i) {
      const auto phase = i == 0        ? InputEvent::Kind::TouchDown
                         : i <= kSteps ? InputEvent::Kind::TouchMove
                                       : InputEvent::Kind::TouchUp;
      const float spread = 100 + 250 * static_cast<float>(std::min(i, kSteps)) / kSteps;
      engine_.backend().InjectFinger(0, centre - Vector2{spread, 0}, phase);
      engine_.backend().InjectFinger(1, centre + Vector2{spread, 0}, phase);
      engine_.Step();
    }
  }
  void Wait() override { engine_.Step(); }

 private:
  // The tutorial's moves in order: three taps, the pinch, the zoomed pair, the hint button, the
  // circled pair and the continue button; a name saves the screen before that move.
  void Before() {
    static const char* const kShots[] = {"tutorial-first-pair.png",
                                         nullptr,
                                         nullptr,
                                         "tutorial-pinch.png",
                                         "tutorial-zoomed-pair.png",
                                         "tutorial-hint-button.png",
                                         nullptr,
                                         "tutorial-continue.png"};
    if (moves_ < std::size(kShots) && kShots[moves_]) shoot_(kShots[moves_]);
    ++moves_;
  }

  SdlEngine& engine_;
  Shoot shoot_;
  size_t moves_ = 0;
};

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

  // A new player: the tutorial leads, and the window shows its hands and circles on the way.
  ASSERT_TRUE(TutorialGuide::IsRunning());
  WindowHands hands(engine, [this](const std::string& name) { Shoot(name); });
  ASSERT_TRUE(TutorialGuide::Follow(hands, kTutorialMoves)) << "the tutorial did not end";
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
