// The first level pack as a player meets it in the desktop window: level 20 won by mouse clicks,
// the continue button downloading the pack from a content server on loopback with its progress
// bar, then level 21 from the pack; and the same download waited for on the menu, its play
// buttons clicked. The screenshots are kept in test-artifacts/app_window.
#include <gtest/gtest.h>

#include <functional>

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
#include "game/windows/MenuWindow.h"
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
  static bool MenuOpen() {
    const MenuWindow* menu = WindowManager::GetMenuWindow();
    return menu && menu->isOpened;
  }

  // Starts the game against the content server, which sends half of each bundle at once and the
  // rest once the test lifts the hold, for the player that `profile` writes before the game
  // scene opens.
  void StartHeldBack(const std::function<void(UserRecord&)>& profile) {
    ASSERT_TRUE(content.started());
    content.server().SetFault(ContentServer::Fault::HoldMidBody, "/bundles/*");
    Configuration::Set(content.Configuration());
    StartGame();
    ASSERT_TRUE(StepUntil([] { return UserDBManager::WasInited(); }, kStartFrames));
    UserRecord& user = UserDBManager::user->Current();
    profile(user);
    user.Save();
  }

  ServedContent content;
};
}  // namespace

TEST_F(PackDownloadWindowTest,
       AfterTheBuiltInLevelsContinueDownloadsTheNextPackWithItsProgressBar) {
  ASSERT_TRUE(display.ready()) << display.error();
  // A player who has won nineteen levels.
  ASSERT_NO_FATAL_FAILURE(StartHeldBack([](UserRecord& user) {
    user.currentLevel = SafeInt(20);
    user.levelCompleteCount = SafeInt(19);
  }));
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

TEST_F(PackDownloadWindowTest, OnTheMenuThePlayButtonsWaitForTheNextPackWithItsProgressBar) {
  ASSERT_TRUE(display.ready()) << display.error();
  // A player back after twenty wins, whom the game opens on the menu.
  ASSERT_NO_FATAL_FAILURE(StartHeldBack([](UserRecord& user) {
    user.isTutorialComplete = true;
    user.isMenuTutorialStarted = true;
    user.isMenuTutorialComplete = true;
    user.currentLevel = SafeInt(21);
    user.levelCompleteCount = SafeInt(20);
    user.starsCount = SafeInt(12);
  }));
  ASSERT_TRUE(StepPastConsentUntil(&MenuOpen, kStartFrames)) << "the menu did not open";

  MenuComponents& c = WindowManager::GetMenuWindow()->menuComponents;
  LevelLoadBtn* play = c.levelLoadBtn.get();
  auto* widget = c.buttonHolder->gameObject()->GetComponentInChildren<ServerLoadWidget>(true);
  ASSERT_TRUE(StepUntil([&] { return widget->downloadSlider->value() > 0; }, kWinFrames))
      << "the download did not start";
  engine.Step(kSettleFrames);
  EXPECT_EQ(play->btnText->text(), "Downloading...");
  EXPECT_TRUE(widget->contentObj->activeInHierarchy());
  Shoot("menu-download.png");

  // The upgrades popup's play button follows the same download.
  Click(c.openMetaButton.get());
  engine.Step(kSettleFrames);
  EXPECT_EQ(c.levelLoadBtnMeta->btnText->text(), "Downloading...");
  EXPECT_FALSE(c.metaInGameButton->IsInteractable());
  Shoot("menu-upgrades-download.png");

  content.server().SetFault(ContentServer::Fault::None);
  ASSERT_TRUE(StepUntil([&] { return c.metaInGameButton->IsInteractable(); }, kWinFrames))
      << "the download did not end";
  engine.Step(kSettleFrames);
  EXPECT_EQ(c.tmo_Level1->text(), "Level 21");
  Shoot("menu-upgrades-download-done.png");
  Click(c.closeMetaPopupButton->GetComponent<Button>());
  engine.Step(kSettleFrames);
  EXPECT_EQ(c.tmp_Level->text(), "Level 21");
  EXPECT_FALSE(widget->contentObj->activeInHierarchy());
  Shoot("menu-download-done.png");
  Click(play);
  ASSERT_TRUE(StepUntil([] { return LevelInPlay() != nullptr; }, kStartFrames));
  EXPECT_EQ(GameController::Instance()->LevelID(), 21);
}
