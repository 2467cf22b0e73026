#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/TutorialGuide.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "support/ConsentAnswers.h"
#include "support/SdlEngine.h"
#include "support/TestPaths.h"
#include "support/XvfbDisplay.h"

// The player's mouse and fingers on the window. Before the n-th move it saves the screen under the
// n-th name it was given, when that is not empty.
class WindowHands : public PlayerHands {
 public:
  using Shoot = std::function<void(const std::string&)>;
  WindowHands(SdlEngine& engine, std::vector<std::string> shots, Shoot shoot)
      : engine_(engine), shots_(std::move(shots)), shoot_(std::move(shoot)) {}

  void Tap(Vector2 at) override {
    Before();
    engine_.Click(at);
  }
  // As a touch screen delivers it: two fingers down, spreading, up.
  void Pinch(Vector2 centre) override {
    Before();
    PinchFrames(centre, [this](InputEvent::Kind phase, Vector2 first, Vector2 second) {
      engine_.backend().InjectFinger(0, first, phase);
      engine_.backend().InjectFinger(1, second, phase);
      engine_.Step();
    });
  }
  void Wait() override { engine_.Step(); }

 private:
  void Before() {
    if (moves_ < shots_.size() && !shots_[moves_].empty()) shoot_(shots_[moves_]);
    ++moves_;
  }

  SdlEngine& engine_;
  std::vector<std::string> shots_;
  Shoot shoot_;
  size_t moves_ = 0;
};

// The game in the desktop window on a display (a virtual one when there is none), stepped a frame
// of 1/60 s at a time; screenshots go to test-artifacts/app_window.
class GameInWindow : public ::testing::Test {
 protected:
  // Generous bounds in frames: the start-up up to the first level or screen.
  static constexpr int kStartFrames = 60 * 30;
  // Frames for animations (a level's opening, a found mark, a modal's pop-in) to settle before a
  // screenshot.
  static constexpr int kSettleFrames = 60;

  static SdlBackend::Options WindowOptions() {
    SdlBackend::Options options = SdlEngine::Offscreen();
    options.output = SdlBackend::Options::Output::Window;
    return options;
  }

  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) engine.Step();
    return done();
  }

  // As StepUntil, the player clicking accept in each consent screen that comes up on the way: the
  // game's consent popup of a first start, and the consent platform's dialog in its countries.
  bool StepPastConsentUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      if (const Button* accept = ConsentAnswers::PopupAccept()) {
        Click(accept);
      } else if (const CmpFirstLayer* dialog = ConsentAnswers::PlatformDialog()) {
        Click(dialog->acceptAllButton.get());
      } else {
        engine.Step();
      }
    }
    return done();
  }

  // Follows the first level's tutorial as a new player does, saving the screen before the moves
  // that shots names; false when it did not end.
  bool FollowTheTutorial(const std::vector<std::string>& shots = {}) {
    WindowHands hands(engine, shots, [this](const std::string& name) { Shoot(name); });
    // Far more than the tutorial takes: a click is two frames, a wait one.
    return TutorialGuide::Follow(hands, 60 * 120);
  }

  void Click(const Component* target) {
    engine.Click(static_cast<const RectTransform*>(target->transform())->ScreenRect().center());
  }

  static DifferencesLevel* LevelInPlay() {
    GameController* controller = GameController::Instance();
    return controller && controller->IsInGame() ? controller->Level() : nullptr;
  }

  void Shoot(const std::string& name) {
    engine.Shoot(TestPaths::BinaryDir() / "test-artifacts" / "app_window" / name);
  }

  XvfbDisplay display;
  std::unique_ptr<SdlEngine> window =
      display.ready() ? std::make_unique<SdlEngine>(WindowOptions()) : nullptr;
  SdlEngine& engine = *window;
};
