// The advertisements as a player meets them in the desktop window (under Xvfb when there is no
// display): a level lost, the rewarded advertisement for one more life, the level lost again and
// restarted, and the interstitial that follows the restart. Every press is a mouse click through
// the window; the banner under the level. The screenshots are kept in test-artifacts/app_window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/core/Configuration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/UITimer.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AdsManager.h"
#include "game/windows/RateUsWindow.h"
#include "game/windows/TimesUpWindow.h"
#include "game/windows/WindowManager.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/ads/AdPanel.h"
#include "sdk/analytics/AnalyticsRecorder.h"
#include "support/ShippedConfiguration.h"
#include "support/TestPaths.h"

namespace {
constexpr int kFrames = 60 * 30;

class AdWindowTest : public GameInWindow {
 protected:
  bool StepUntil(const std::function<bool()>& done) {
    return GameInWindow::StepUntil(done, kFrames);
  }
  void Click(const GameObject* object) {
    engine.Click(static_cast<const RectTransform*>(object->transform())->ScreenRect().center());
  }

  static TimesUpWindow& TimesUp() { return *WindowManager::GetWindowInstance<TimesUpWindow>(); }
  static bool TimesUpOpen() { return WindowManager::CurrentWindow() == &TimesUp(); }
  static int Lives() { return WindowManager::GetGameWindow()->levelUI->uiTimer->LifeCount(); }
  static std::string LastStartedPlacement() {
    const auto started = AnalyticsRecorder::Events("video_ads_started");
    return started.empty() ? "" : started.back().parameters["placement"].get<std::string>();
  }

  // A point on the upper picture that no difference covers.
  static Vector2 MissPoint() {
    DifferencesLevel* level = GameController::Instance()->Level();
    const Rect picture =
        static_cast<RectTransform*>(level->components.upImage->transform())->ScreenRect();
    for (float y = picture.y + 30; y < picture.yMax(); y += 20) {
      for (float x = picture.x + 30; x < picture.xMax(); x += 20) {
        bool covered = false;
        for (DifferenceTrigger* t : level->DifferenceTriggers()) {
          if (static_cast<RectTransform*>(t->transform())->ScreenRect().Contains({x, y}))
            covered = true;
        }
        if (!covered) return {x, y};
      }
    }
    ADD_FAILURE() << "no free point on the picture";
    return {};
  }
  // Misses, a little over the miss detector's pause apart, until the times-up window opens.
  void LoseTheLevel() {
    const Vector2 miss = MissPoint();
    for (int tries = 0; tries < 10 && !TimesUpOpen(); ++tries) {
      engine.Click(miss);
      engine.Step(70);
    }
    ASSERT_TRUE(TimesUpOpen());
  }
  // Waits out the advertisement's countdown and clicks its close button.
  void WatchAndClose() {
    ASSERT_TRUE(StepUntil([] {
      AdPanel* ad = AdMediationSdk::ShownPanel();
      return ad && ad->closeButton()->activeInHierarchy() && ad->secondsLeft() <= 0;
    }));
    Click(AdMediationSdk::ShownPanel()->closeButton());
    engine.Step(2);
    EXPECT_EQ(AdMediationSdk::ShownPanel(), nullptr);
  }
};

TEST_F(AdWindowTest, ALostLevelShowsTheRewardedAdThenItsRestartTheInterstitial) {
  ASSERT_TRUE(display.ready()) << display.error();
  Configuration::Set(ShippedConfiguration::Values());
  // Shorter advertisements than the networks' own, to keep the test quick.
  AdMediationSdk::Scripted().rewarded.viewSeconds = 3;
  AdMediationSdk::Scripted().interstitial.viewSeconds = 2;
  StartGame();
  // A player past the first levels and the tutorial: the restart is followed by an
  // interstitial, and the banner shows under the level.
  ASSERT_TRUE(StepPastConsentUntil([] { return UserDBManager::WasInited(); }, kFrames));
  UserRecord& user = UserDBManager::user->Current();
  user.currentLevel = SafeInt(4);
  user.levelCompleteCount = SafeInt(3);
  user.isTutorialComplete = true;
  user.Save();
  ASSERT_TRUE(StepPastConsentUntil(
      [] {
        return LevelInPlay() && AdsManager::Instance()->IsRewardVideoReady() &&
               AdMediationSdk::IsInterstitialReady(AdsManager::InterstitialAdUnitId);
      },
      kFrames))
      << "no level, or no advertisements loaded";
  engine.Step(kSettleFrames);

  LoseTheLevel();
  engine.Step(kSettleFrames);
  Click(TimesUp().getBtnParent->gameObject()->GetComponentInChildren<Button>()->gameObject());
  ASSERT_NE(AdMediationSdk::ShownPanel(), nullptr) << "no rewarded advertisement";
  EXPECT_TRUE(AdMediationSdk::ShownPanel()->rewarded());
  EXPECT_EQ(LastStartedPlacement(), "add_time_60");
  engine.Step(kSettleFrames);
  Shoot("ad-rewarded.png");
  WatchAndClose();
  ASSERT_TRUE(StepUntil([] { return !TimesUpOpen(); }));
  EXPECT_EQ(Lives(), 1) << "the reward gave one life back";
  engine.Step(kSettleFrames);

  LoseTheLevel();
  ASSERT_TRUE(StepUntil([] { return TimesUp().restartBtn->interactable; }));
  DifferencesLevel* lost = GameController::Instance()->Level();
  Click(TimesUp().restartBtn->gameObject());
  ASSERT_NE(AdMediationSdk::ShownPanel(), nullptr) << "no interstitial after the restart";
  EXPECT_FALSE(AdMediationSdk::ShownPanel()->rewarded());
  EXPECT_EQ(LastStartedPlacement(), "restart_level");
  engine.Step(kSettleFrames);
  Shoot("ad-interstitial.png");
  WatchAndClose();
  ASSERT_TRUE(StepUntil([lost] {
    auto* controller = GameController::Instance();
    return controller->Level() && controller->Level() != lost;
  }));
  EXPECT_EQ(Lives(), 3);
  ASSERT_TRUE(
      StepUntil([] { return AdMediationSdk::IsBannerShowing(AdsManager::BannerAdUnitId); }));
  engine.Step(kSettleFrames);
  Shoot("ad-banner-after-restart.png");

  // The rating dialog over the level, as the level flow opens it after a win, four stars picked.
  WindowManager::ShowWindow<RateUsWindow>(false);
  engine.Step(kSettleFrames);
  auto* rateUs = WindowManager::GetWindowInstance<RateUsWindow>();
  Click(rateUs->GetComponentsInChildren<Button>()[3]->gameObject());
  EXPECT_EQ(rateUs->CurrentRate(), 4);
  engine.Step(kSettleFrames);
  Shoot("rate-us.png");
}
}  // namespace
