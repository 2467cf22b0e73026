// Past the last ordered level in the desktop window (under Xvfb when there is no display): the
// coming-soon modal is clicked through to a replay, and the mouse wheel zooms the replayed
// pictures, plain or with Ctrl. The screenshots are kept in test-artifacts/app_window.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/core/Configuration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/persistence/UserDBManager.h"
#include "game/windows/WindowManager.h"
#include "support/ServedContent.h"

namespace {
class LevelFlowWindowTest : public GameInWindow {
 protected:
  static bool ModalShown() {
    GameWindow* window = WindowManager::GetGameWindow();
    return window && window->IsSoonModalShown();
  }

  static Vector2 CentreOf(const Component* c) {
    return static_cast<const RectTransform*>(c->transform())->ScreenRect().center();
  }

  // Wheel notches with the pointer at a point, then a few frames for the zoom to follow.
  void Wheel(Vector2 at, float notches, int turns) {
    engine.backend().InjectMouseMove(at);
    for (int i = 0; i < turns; ++i) {
      engine.backend().InjectWheel(notches);
      engine.Step();
    }
    engine.Step(2);
  }
};

TEST_F(LevelFlowWindowTest, TheComingSoonModalLeadsToAReplayWhoseWheelZoomsThePictures) {
  ASSERT_TRUE(display.ready()) << display.error();
  ServedContent content;
  ASSERT_TRUE(content.started());
  Configuration::Set(content.Configuration());
  StartGame();
  // A player who has won every ordered level, and downloaded every pack on the way, before the
  // game scene opens.
  ASSERT_TRUE(StepUntil([] { return UserDBManager::WasInited(); }, kStartFrames));
  ASSERT_EQ(ServedContent::Download([this] { engine.Step(); }, ServedContent::LevelKeys(21, 60)),
            "");
  UserRecord& user = UserDBManager::user->Current();
  user.currentLevel = SafeInt(61);
  user.levelCompleteCount = SafeInt(60);
  user.isTutorialComplete = true;
  user.isMenuTutorialComplete = true;
  user.Save();

  ASSERT_TRUE(StepPastConsentUntil(&ModalShown, kStartFrames))
      << "the coming-soon modal did not come up";
  engine.Step(kSettleFrames);
  Shoot("coming-soon.png");
  const int position = GameController::Instance()->LevelIndex();
  engine.Click(
      CentreOf(WindowManager::GetGameWindow()->levelsWillSoon->GetComponentInChildren<Button>()));
  ASSERT_TRUE(StepUntil([] { return LevelInPlay() != nullptr; }, kSettleFrames))
      << "the continue button did not start a replay";
  EXPECT_EQ(GameController::Instance()->LevelIndex(), position);
  EXPECT_EQ(GameController::Instance()->LevelNumber(), 61);
  engine.Step(kSettleFrames);

  UIZoomImage& zoom = *LevelInPlay()->components.UiZoomImage;
  auto scale = [&zoom] { return zoom.targetTransforms[0]->localScale.x; };
  const Vector2 upper = CentreOf(LevelInPlay()->components.upImage.get());
  Wheel(upper, 1, 3);
  const float plain = scale();
  EXPECT_GT(plain, 1.15f) << "the plain wheel over the picture zooms it";
  Wheel({540, 1900}, 1, 3);
  EXPECT_FLOAT_EQ(scale(), plain) << "the wheel over the top bar zooms nothing";

  engine.backend().InjectKey(Key::LeftControl, true);
  Wheel(upper, 1, 3);
  engine.backend().InjectKey(Key::LeftControl, false);
  engine.Step(2);
  EXPECT_GT(scale(), plain) << "Ctrl and the wheel pinch it further";
  EXPECT_FLOAT_EQ(zoom.targetTransforms[1]->localScale.x, scale());
  engine.Step(kSettleFrames);
  Shoot("replay-zoomed.png");
}
}  // namespace
