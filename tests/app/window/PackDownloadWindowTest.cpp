// The first level pack as a player meets it in the desktop window: level 20 won by mouse clicks,
// the continue button downloading the pack from a content server on loopback with its progress
// bar, then level 21 from the pack. The screenshots are kept in test-artifacts/app_window.
#include <gtest/gtest.h>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/core/Configuration.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/persistence/UserDBManager.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/startup/ServerLoadWidget.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/WindowManager.h"
#include "support/ServedContent.h"

namespace {
// Generous bounds in frames of 1/60 s: the win's animations up to its buttons, a download.
constexpr int kWinFrames = 60 * 30;

class PackDownloadWindowTest : public GameInWindow {
 protected:
  static bool ButtonsShown() {
    auto* complete = WindowManager::GetWindowInstance<CompleteLevelWindow>();
    return complete && complete->gameObject()->activeInHierarchy() && complete->AreButtonsShown();
  }
};
}  // namespace

TEST_F(PackDownloadWindowTest,
       AfterTheBuiltInLevelsContinueDownloadsTheNextPackWithItsProgressBar) {
  ASSERT_TRUE(display.ready()) << display.error();
  ServedContent content;
  ASSERT_TRUE(content.started());
  // Half of each bundle comes at once, the rest once the test lifts the hold.
  content.server().SetFault(ContentServer::Fault::HoldMidBody, "/bundles/*");
  Configuration::Set(content.Configuration());
  StartGame();
  ASSERT_TRUE(StepUntil([] { return UserDBManager::WasInited(); }, kStartFrames));
  // A player who has won nineteen levels, before the game scene opens.
  UserRecord& user = UserDBManager::user->Current();
  user.currentLevel = SafeInt(20);
  user.levelCompleteCount = SafeInt(19);
  user.Save();
  ASSERT_TRUE(StepPastConsentUntil([] { return LevelInPlay() != nullptr; }, kStartFrames));
  ASSERT_EQ(GameController::Instance()->LevelID(), 20);
  engine.Step(kSettleFrames);
  for (const auto& trigger : LevelInPlay()->components.upTriggers) Click(trigger.get());
  ASSERT_TRUE(StepUntil(&ButtonsShown, kWinFrames)) << "level 20 was not won";

  auto* complete = WindowManager::GetWindowInstance<CompleteLevelWindow>();
  LevelLoadBtn* button = complete->levelLoadBtn.get();
  auto* widget = complete->GetComponentInChildren<ServerLoadWidget>(true);
  ASSERT_TRUE(StepUntil([&] { return widget->downloadSlider->value() > 0; }, kWinFrames))
      << "the download did not start";
  engine.Step(kSettleFrames);
  const float shown = widget->downloadSlider->value();
  EXPECT_LE(shown, 0.5f);
  EXPECT_EQ(widget->percentsText->text(), Format("{0:F2}", shown * 100) + "%");
  EXPECT_EQ(button->btnText->text(), "Downloading...");
  Shoot("download.png");

  content.server().SetFault(ContentServer::Fault::None);
  ASSERT_TRUE(StepUntil([&] { return button->button->IsInteractable(); }, kWinFrames))
      << "the download did not end";
  engine.Step(kSettleFrames);
  Shoot("download-done.png");
  Click(button);
  ASSERT_TRUE(StepUntil([] { return LevelInPlay() != nullptr; }, kStartFrames));
  EXPECT_EQ(GameController::Instance()->LevelID(), 21);
  engine.Step(kSettleFrames);
  Shoot("pack-level.png");
}
