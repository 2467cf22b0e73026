/*
 * Starts the whole game, shows a rewarded ad and then an interstitial that fails to display, and
 * checks that the music pauses under each and plays on afterwards. StartTheGame has to run first,
 * because Track() reaches the music through the loader that it starts.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/harness/Harness.h"
#include "game/foundation/MusicController.h"
#include "game/gameplay/GameController.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/BuildScenes.h"
#include "game/services/AdsManager.h"
#include "game/startup/GameLoader.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/ads/AdPanel.h"
#include "support/ConsentAnswers.h"
#include "support/ShippedConfiguration.h"
#include "support/TestPaths.h"

namespace {
// The whole start of the game, so that the ad manager finds the start-up component's music.
class AdsMusicTest : public ::testing::Test {
 protected:
  void StartTheGame() {
    Harness::Options options;
    options.dataFolder = TestPaths::FreshDir("ads-music");
    options.resourceRoots = {TestPaths::Assets() / "Resources",
                             TestPaths::Generated() / "Resources"};
    // A power of two, so frame times add up without rounding error.
    options.frameDelta = 1.0 / 64.0;
    options.configuration = ShippedConfiguration::Values();
    harness = std::make_unique<Harness>(options);
    BuildScenes::Register();
    GameLoader::OnBeforeSceneLoadRuntimeMethod();
    // The conditions are tested left to right, so AdsManager is asked only once the controller has
    // its level. Both ad kinds have to be loaded, as the test uses both.
    ASSERT_TRUE(ConsentAnswers::StepUntil(
        *harness,
        [] {
          auto* controller = GameController::Instance();
          return controller && controller->Level() &&
                 AdsManager::Instance()->IsRewardVideoReady() &&
                 AdMediationSdk::IsInterstitialReady(AdsManager::InterstitialAdUnitId);
        },
        600));
    harness->StepSeconds(1);
  }
  static AudioSource& Track() {
    return *GameLoader::instance()->MusicController->musicSources.at(0);
  }

  std::unique_ptr<Harness> harness;
};

TEST_F(AdsMusicTest, TheMusicPausesOnceForAnAdAndResumesOnceWhenItEndsWhereItStopped) {
  StartTheGame();
  ASSERT_TRUE(Track().isPlaying());
  ASSERT_TRUE(AdsManager::Instance()->ShowVideo(
      true, "activate_hint_for_ad", [] {}, false));
  EXPECT_TRUE(Track().isPaused());
  const float stoppedAt = Track().time();
  harness->Step(2);
  // A click on the advertisement does not bring the music back under it.
  harness->Tap(AdMediationSdk::ShownPanel()->creative());
  harness->StepSeconds(1);
  EXPECT_TRUE(Track().isPaused());
  harness->Tap(AdMediationSdk::ShownPanel()->closeButton());
  harness->Step();
  EXPECT_TRUE(Track().isPlaying());
  // About three frames of 1/64 s, room for the frame in which the music comes back.
  EXPECT_NEAR(Track().time(), stoppedAt, 0.05f);

  // A display failure ends the advertisement too.
  AdMediationSdk::Scripted().interstitial.displayFails = true;
  // Enough completed levels for the interstitial rule; with too few, ShowVideo would return true
  // without starting an ad and the music would play on.
  UserDBManager::user->Current().levelCompleteCount = SafeInt(3);
  ASSERT_TRUE(AdsManager::Instance()->ShowVideo(false, "after_level", nullptr, false));
  EXPECT_TRUE(Track().isPaused());
  harness->Step(2);
  EXPECT_TRUE(Track().isPlaying());
}
}  // namespace
