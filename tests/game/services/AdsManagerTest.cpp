/*
 * Plays the game scene with scripted ad SDKs and checks when interstitials, rewarded ads and the
 * banner appear, what gets reported and which requests go out. A test sets the SDK's script first
 * where it needs one, starts the game with a prepared user record, waits for the ads to load, asks
 * AdsManager for a video and then reads the recorded events. Tests that start the game several
 * times drop the harness after each pass, so that the next one begins anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/GameplayScenario.h"
#include "game/services/AdsManager.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/ads/HeaderBiddingSdk.h"

namespace {
// The ad manager of the game scene against the ad SDK stand-ins, with the settings' defaults:
// interstitials from 3 completed levels on, at least 60 s apart.
class AdsManagerTest : public GameplayScenario {
 protected:
  void StartWithCompleted(int completed) {
    StartGame([completed](UserRecord& user) {
      user.currentLevel = SafeInt(2);
      user.levelCompleteCount = SafeInt(completed);
    });
  }
  static AdsManager& Ads() { return *AdsManager::Instance(); }
  // The first argument is false for an interstitial and true for a rewarded ad. The result alone
  // doesn't tell whether an ad came up: an interstitial held back by the rules also returns true,
  // so the tests look at ShownAd() too.
  static bool AfterLevel() { return Ads().ShowVideo(false, "after_level", nullptr, false); }
  static std::vector<std::string> Results(const std::string& event) {
    std::vector<std::string> results;
    for (const auto& e : Events(event)) results.push_back(e.parameters["result"]);
    return results;
  }
};

TEST_F(AdsManagerTest, InterstitialsFollowTheCompletedLevelsAndTheDelayBetweenThem) {
  StartWithCompleted(2);
  ASSERT_TRUE(WaitForAds());
  EXPECT_TRUE(AfterLevel()) << "skipped by the rules counts as shown";
  harness->Step(2);
  EXPECT_EQ(ShownAd(), nullptr);
  EXPECT_TRUE(Events("video_ads_available").empty());

  // Changed in the running game: the rule reads the count at the time of asking, so no restart is
  // needed.
  User().levelCompleteCount = SafeInt(3);
  EXPECT_TRUE(AfterLevel());
  ASSERT_NE(ShownAd(), nullptr) << "the first interstitial shows at once";
  EXPECT_EQ(Placements("video_ads_started"), std::vector<std::string>{"after_level"});
  WatchAdToTheEnd();
  const DateTime closed = DateTime::Now();
  EXPECT_EQ(ShownAd(), nullptr);
  // The next interstitial has to be loaded by now, or the 59 s case could stay empty for want of
  // an ad instead of because of the delay.
  ASSERT_TRUE(WaitForAds());

  struct Case {
    double sinceClose;
    bool shows;
  };
  // The rule reads the wall clock, which the harness moves on in whole milliseconds a frame.
  const auto sinceClose = [closed] { return (DateTime::Now().Ticks() - closed.Ticks()) / 1e7; };
  // Ticks are 100 ns long, hence the 1e7 for a second. 59 s lies inside the 60 s delay and 60.1 s
  // just past it; AfterLevel() returns true for both, and only the second brings up an ad.
  for (const Case c : {Case{59, false}, Case{60.1, true}}) {
    harness->StepUntil([&] { return sinceClose() >= c.sinceClose; }, 10000);
    EXPECT_TRUE(AfterLevel());
    EXPECT_EQ(ShownAd() != nullptr, c.shows) << c.sinceClose;
  }
  EXPECT_EQ(Placements("video_ads_started").size(), 2u);
}

TEST_F(AdsManagerTest, AMissingInterstitialReportsNotAvailableOnceAndReturnsFalse) {
  AdMediationSdk::Scripted().interstitial.fills = false;
  StartWithCompleted(3);
  harness->StepSeconds(2);
  // A missing ad gives false, unlike one skipped by the rules; three completed levels make sure
  // the count rule isn't what stops it.
  EXPECT_FALSE(AfterLevel());
  EXPECT_EQ(Placements("video_ads_available"), std::vector<std::string>{"after_level"});
  EXPECT_EQ(Results("video_ads_available"), std::vector<std::string>{"not_available"});
  EXPECT_GE(AdMediationSdk::LoadRequests(AdsManager::InterstitialAdUnitId), 1);

  // Failed loads are tried again, 3 s apart, without end; once one fills the ad shows.
  const int loads = AdMediationSdk::LoadRequests(AdsManager::InterstitialAdUnitId);
  // At 3 s between tries, 7.5 s hold at least two more wherever in the interval the wait begins.
  harness->StepSeconds(7.5);
  EXPECT_GE(AdMediationSdk::LoadRequests(AdsManager::InterstitialAdUnitId), loads + 2);
  AdMediationSdk::Scripted().interstitial.fills = true;
  ASSERT_TRUE(WaitForAds());
  EXPECT_TRUE(AfterLevel());
  ASSERT_NE(ShownAd(), nullptr);
  // Asked again while that one is still on its way to the screen: no second report.
  EXPECT_FALSE(Ads().ShowVideo(false, "restart_level", nullptr, true));
  // One for the missing ad earlier, one for the ad that showed.
  EXPECT_EQ(Events("video_ads_available").size(), 2u);
}

TEST_F(AdsManagerTest, ARewardedAdWithNothingLoadedSendsNothingAndKeepsTheCallbackForTheNextOne) {
  AdMediationSdk::Scripted().rewarded.fills = false;
  StartWithCompleted(0);
  int rewards = 0;
  EXPECT_FALSE(Ads().ShowVideo(
      true, "activate_hint_for_ad", [&rewards] { ++rewards; }, false));
  EXPECT_TRUE(Events("video_ads_available").empty());
  EXPECT_TRUE(Events("video_ads_started").empty());

  AdMediationSdk::Scripted().rewarded.fills = true;
  ASSERT_TRUE(WaitForAds());
  // Passes no callback, so the reward can come only from the one kept from the failed request; a
  // null callback doesn't clear it.
  EXPECT_TRUE(Ads().ShowVideo(true, "add_time_60", nullptr, false));
  WatchAdToTheEnd();
  EXPECT_EQ(rewards, 1) << "the kept callback pays the reward";
  EXPECT_EQ(Placements("video_ads_started"), std::vector<std::string>{"add_time_60"});
}

TEST_F(AdsManagerTest, ARewardReportedTwiceRunsTheCallbackOnce) {
  AdMediationSdk::Scripted().rewarded.rewardReports = 2;
  StartWithCompleted(0);
  ASSERT_TRUE(WaitForAds());
  int rewards = 0;
  ASSERT_TRUE(Ads().ShowVideo(
      true, "add_time_60", [&rewards] { ++rewards; }, false));
  WatchAdToTheEnd();
  // Three more frames leave room for a late second report.
  harness->Step(3);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, TheOutcomeEventSendsAClickOverTheCancelOfTheSameMoment) {
  StartWithCompleted(0);
  ASSERT_TRUE(WaitForAds());
  ASSERT_TRUE(Ads().ShowVideo(
      true, "activate_hint_for_ad", [] {}, false));
  // Two frames bring the ad up, and the tap follows at once, so that "canceled" and "clicked" fall
  // close enough together for the stronger to replace the weaker.
  harness->Step(2);
  // Displayed with its reward still to come: "canceled"; a tap on the creative straight after.
  harness->Tap(ShownAd()->creative());
  harness->StepSeconds(1);
  EXPECT_EQ(Results("video_ads_watch"), std::vector<std::string>{"clicked"});
  EXPECT_EQ(Events("video_ads_watch")[0].parameters["network"], "Harbor Video");
  EXPECT_EQ(Events("video_ads_watch")[0].parameters["ad_type"], "rewarded");
  WatchAdToTheEnd();
  harness->StepSeconds(1);
  // Reported a second or more after the click, "watched" is an outcome of its own and goes out as
  // a second event. The extra parentheses keep the comma in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(Results("video_ads_watch"), (std::vector<std::string>{"clicked", "watched"}));
}

TEST_F(AdsManagerTest, TheFirstRequestsGoThroughHeaderBiddingAndLaterLoadsDoNot) {
  struct Case {
    bool tablet;
    int bannerWidth, bannerHeight;
  };
  for (const Case c : {Case{false, 320, 50}, Case{true, 728, 90}}) {
    SCOPED_TRACE(c.tablet);
    AdMediationSdk::Scripted().tablet = c.tablet;
    StartWithCompleted(3);
    ASSERT_TRUE(WaitForAds());
    const auto& requests = HeaderBiddingSdk::Requests();
    // Exactly three on the second pass too: the requests have to start from nothing with each run.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].slotId, AdsManager::InterstitialVideoSlotId);
    EXPECT_EQ(requests[1].slotId, AdsManager::RewardedVideoSlotId);
    EXPECT_EQ(requests[2].slotId, AdsManager::BannerSlotId);
    for (int i : {0, 1}) {
      EXPECT_EQ(requests[i].width, 320);
      EXPECT_EQ(requests[i].height, 480);
    }
    EXPECT_EQ(requests[2].width, c.bannerWidth);
    EXPECT_EQ(requests[2].height, c.bannerHeight);
    EXPECT_TRUE(HeaderBiddingSdk::UnderMediation());
    EXPECT_FALSE(AdMediationSdk::CreativeDebuggerEnabled());
    for (const char* unit : {AdsManager::InterstitialAdUnitId, AdsManager::RewardedAdUnitId,
                             AdsManager::BannerAdUnitId}) {
      EXPECT_EQ(AdMediationSdk::LocalExtraParameters(unit).count(AdMediationSdk::BidResponseKey),
                1u)
          << unit;
    }
    EXPECT_EQ(
        AdMediationSdk::BannerExtraParameters(AdsManager::BannerAdUnitId).at("ad_refresh_seconds"),
        "10");
    EXPECT_EQ(
        AdMediationSdk::MRecExtraParameters(AdsManager::BannerAdUnitId).at("ad_refresh_seconds"),
        "10");

    ASSERT_TRUE(AfterLevel());
    WatchAdToTheEnd();
    ASSERT_TRUE(WaitForAds());
    EXPECT_EQ(HeaderBiddingSdk::Requests().size(), 3u) << "the reload went straight to the unit";
    EXPECT_EQ(AdMediationSdk::LoadRequests(AdsManager::InterstitialAdUnitId), 2);
    harness.reset();
  }
}

TEST_F(AdsManagerTest, TheKeyComesFromTheConfigurationAndIsNeverLogged) {
  StartWithCompleted(0);
  ASSERT_TRUE(WaitForAds());
  EXPECT_TRUE(AdMediationSdk::HasSdkKey());
  const std::string key = ShippedConfiguration::Values()["ads"]["sdkKey"];
  const std::string devKey = ShippedConfiguration::Values()["attribution"]["devKey"];
  for (const auto& line : harness->Log()) {
    EXPECT_EQ(line.message.find(key), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find(devKey), std::string::npos) << line.message;
  }
  // The parameters are searched as dumped text, which also finds a key nested deep inside them.
  for (const auto& call : AnalyticsRecorder::Calls()) {
    EXPECT_EQ(call.parameters.dump().find(devKey), std::string::npos) << call.call;
  }
}

TEST_F(AdsManagerTest, WithoutAKeyTheAdSdkDoesNotStartAndTheGamePlaysOn) {
  StartWithCompleted(3);
  harness.reset();
  auto options = Options();
  // The second run is put together by hand because its configuration lacks the ads section:
  // database first, then the templates, then the scene.
  options.configuration.values().erase("ads");
  harness = std::make_unique<Harness>(options);
  struct DatabaseHost : Component {};
  DBManager::Init(GameObject::Create("DB")->AddComponent<DatabaseHost>());
  ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
  LevelTemplate::Register();
  GameScene::Build();
  harness->StepSeconds(3);
  EXPECT_TRUE(harness->LoggedError("no SDK key"));
  EXPECT_FALSE(AdMediationSdk::IsInitialized());
  // False here means no ad, not a skip by the rules, which would return true.
  EXPECT_FALSE(AfterLevel());
  ASSERT_NE(Controller().Level(), nullptr);
}

TEST_F(AdsManagerTest, TheBannerShowsFromItsLevelOnceTheTutorialIsDone) {
  // The first two cases each fail one condition: five completed levels don't help before the
  // tutorial is done, nor does a finished tutorial with one level.
  struct Case {
    bool tutorialComplete;
    int completed;
    bool shows;
  };
  // The settings' banner level is 3: the banner comes from 2 completed levels on.
  for (const Case c : {Case{false, 5, false}, Case{true, 1, false}, Case{true, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.tutorialComplete << " " << c.completed);
    StartGame([c](UserRecord& user) {
      user.currentLevel = SafeInt(3);
      user.levelCompleteCount = SafeInt(c.completed);
      user.isTutorialComplete = c.tutorialComplete;
    });
    harness->StepSeconds(3);
    EXPECT_EQ(AdMediationSdk::IsBannerShowing(AdsManager::BannerAdUnitId), c.shows);
    if (c.shows) {
      // It refreshes itself every 10 s, each new one paid for; banner revenue is not batched.
      const int impressions = AdMediationSdk::Impressions(AdsManager::BannerAdUnitId);
      // Just over one refresh of 10 s and well short of two, so exactly one new impression is due.
      harness->StepSeconds(10.1);
      EXPECT_EQ(AdMediationSdk::Impressions(AdsManager::BannerAdUnitId), impressions + 1);
      Ads().HideBanner();
      EXPECT_FALSE(AdMediationSdk::IsBannerShowing(AdsManager::BannerAdUnitId));
    }
    harness.reset();
  }
}
}  // namespace
