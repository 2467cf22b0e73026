/*
 * Drives AnalyticsService from outside and reads what the analytics SDKs recorded: when the
 * providers start, which of several ad outcomes is sent, what parameters events carry, how a
 * failing provider is kept from the others, and how the connectivity probe and the revenue batch
 * behave. In the first fixture the service stands alone on an object, and nothing starts until a
 * test sets canBeInited and steps a few frames. The second fixture runs the game's scene, for the
 * parts that need the user table or saved values from an earlier run.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Configuration.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/Timer.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/services/FacebookProvider.h"
#include "game/services/FireBaseProvider.h"
#include "game/services/YandexMetricaProvider.h"
#include "sdk/analytics/AppAnalyticsSdk.h"
#include "sdk/analytics/MetricsSdk.h"
#include "support/EngineTest.h"

namespace {
using Analytics::AnalyticsService;

// The format matters to the receivers: the tests below show a banner left out of the revenue batch
// that rewarded ads and interstitials fill.
AdInfo Impression(const std::string& format, double revenue, const std::string& network = "Net") {
  return AdInfo{"unit", format, network, "", revenue};
}

std::vector<std::string> Results(const std::string& event) {
  std::vector<std::string> results;
  for (const auto& e : AnalyticsRecorder::Events(event)) results.push_back(e.parameters["result"]);
  return results;
}

// The service on an object of its own, as start-up holds it, before any user data.
class AnalyticsServiceTest : public EngineTest {
 protected:
  // Leaves canBeInited for the test to set, so it can report events or choose useDelay first.
  AnalyticsService* Build() {
    GameObject* holder = GameObject::Create("Services");
    holder->AddComponent<Timer>();
    return holder->AddComponent<AnalyticsService>();
  }
};

TEST_F(AnalyticsServiceTest, TheProvidersStartAFrameOrASecondAndAFrameAfterStartUpAllowsIt) {
  for (const bool useDelay : {false, true}) {
    SCOPED_TRACE(useDelay);
    // The old harness goes first; assigning the new one directly would construct it while the old
    // was still alive.
    harness.reset();
    harness = std::make_unique<Harness>(DefaultOptions());
    AnalyticsService* service = Build();
    // Reported before anything may start: it reaches nobody, and nothing is queued for later.
    service->LevelFinish(1, 1, 1, "win", 10, 0, 0, 0, 0, 0, 100, 0);
    harness->Step(5);
    EXPECT_FALSE(service->ProvidersStarted());
    service->useDelay = useDelay;
    service->canBeInited = true;
    harness->Step();  // the start routine sees the flag
    if (useDelay) {
      // One frame short of a second at 60 frames a second; the step after it completes the second,
      // and the providers start on the frame after that.
      harness->StepSeconds(1 - 1.0 / 60);
      EXPECT_FALSE(service->ProvidersStarted());
      harness->Step();
    }
    EXPECT_FALSE(service->ProvidersStarted());
    harness->Step();
    EXPECT_TRUE(service->ProvidersStarted());
    EXPECT_TRUE(AnalyticsRecorder::Events("level_finish").empty());
    service->LevelFinish(1, 1, 1, "win", 10, 0, 0, 0, 0, 0, 100, 0);
    EXPECT_EQ(AnalyticsRecorder::Events("level_finish").size(), 1u);
  }
}

TEST_F(AnalyticsServiceTest, OnlyTheStrongestOutcomeWithinHalfASecondIsSent) {
  struct Report {
    double at;
    const char* result;
    int priority;
  };
  struct Case {
    std::vector<Report> reports;
    std::vector<std::string> sent;
  };
  // Priority decides within the window, not order: "clicked" at 3 replaces "canceled" at 1 and
  // isn't replaced by "watched" at 2. On equal priority the first stays, and reports 10 s apart
  // are separate outcomes.
  const Case cases[] = {
      {{{0, "canceled", 1}, {0.2, "clicked", 3}}, {"clicked"}},
      {{{0, "clicked", 3}, {0.2, "watched", 2}}, {"clicked"}},
      {{{0, "canceled", 1}, {10, "watched", 2}}, {"canceled", "watched"}},
      {{{0, "canceled", 1}, {0.2, "watched", 1}}, {"canceled"}},
  };
  for (const Case& c : cases) {
    harness.reset();
    harness = std::make_unique<Harness>(DefaultOptions());
    AnalyticsService* service = Build();
    service->canBeInited = true;
    harness->Step(3);
    double now = 0;
    for (const Report& r : c.reports) {
      // Times are counted from the first report, so each wait is the difference from the one
      // before: 0, then 0.2 or 10.
      harness->StepSeconds(r.at - now);
      now = r.at;
      service->VideoAdsWatch("after_level", "interstitial", "Net", r.result, r.priority);
    }
    // Outlasts the half second of the last report, which is held until then.
    harness->StepSeconds(1);
    EXPECT_EQ(Results("video_ads_watch"), c.sent) << c.reports.front().result;
  }
}

TEST_F(AnalyticsServiceTest, TheMetricsEventsCarryTheirParametersInOrderAndTheProfileFirst) {
  AnalyticsService* service = Build();
  service->canBeInited = true;
  harness->Step(3);
  service->MetaUpgraded(3, 12);
  service->TutorialStep("tutorial_start", 1);
  service->TutorialStep("tutorial_end", 6);
  service->RateUs("after_5_levels", 4);
  service->VideoAdsStarted("rewarded", "add_time_60", "start");

  const auto meta = AnalyticsRecorder::Events("meta_layer_upgraded");
  ASSERT_EQ(meta.size(), 1u);
  // The dumped text is compared, so order and type count too: the area and layer numbers are sent
  // as strings, the rating further down as a number.
  EXPECT_EQ(meta[0].parameters.dump(), R"({"payer":false,"area_number":"3","layer_number":"12"})");
  const auto steps = AnalyticsRecorder::Events("tutorial");
  ASSERT_EQ(steps.size(), 2u);
  // The step number is padded to two digits and put before the name, 1 giving "01_". This event
  // has no payer field.
  EXPECT_EQ(steps[0].parameters.dump(), R"({"step_name":"01_tutorial_start"})");
  EXPECT_EQ(steps[1].parameters.dump(), R"({"step_name":"06_tutorial_end"})");
  EXPECT_EQ(AnalyticsRecorder::Events("rate_us")[0].parameters.dump(),
            R"({"payer":false,"show_reason":"after_5_levels","rate_result":4})");
  EXPECT_EQ(
      AnalyticsRecorder::Events("video_ads_started")[0].parameters.dump(),
      R"({"payer":false,"placement":"add_time_60","ad_type":"rewarded","result":"start","connection":false})");

  // Each event is preceded by the profile report that says the player is no payer. Read among
  // the metrics SDK's own calls: the app-analytics SDK records its login from a worker thread,
  // whenever its dependency check ends.
  std::vector<AnalyticsRecorder::Call> calls;
  for (const auto& call : AnalyticsRecorder::Calls()) {
    if (call.sdk == MetricsSdk::RecorderName) calls.push_back(call);
  }
  int events = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].call != "reportEvent") continue;
    ++events;
    // Keeps calls[i - 1] in range: at i = 0 the index would wrap around.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(calls[i - 1].call, "reportUserProfile") << calls[i].event;
    EXPECT_EQ(calls[i - 1].parameters.dump(), R"({"payer":false})");
  }
  // One meta upgrade, two tutorial steps, one rating, one ad start.
  EXPECT_EQ(events, 5);
}

TEST_F(AnalyticsServiceTest, AMilestoneGoesToTheAttributionServiceAloneWithNoParameters) {
  AnalyticsService* service = Build();
  service->canBeInited = true;
  harness->Step(3);
  service->LevelCompletedNumber(20);
  const auto sent = AnalyticsRecorder::Events("level_20_achieved");
  // One record in all, since the recorder would list the event once for each SDK that got it.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].sdk, "appsflyer");
  EXPECT_TRUE(sent[0].parameters.empty());
}

TEST_F(AnalyticsServiceTest, AProviderThatFailsIsLoggedAndTheOthersStillHearTheFact) {
  AnalyticsService* service = Build();
  service->canBeInited = true;
  harness->Step(3);
  // The app-analytics SDK gets ready on a worker thread. Without this wait its provider might log
  // that it is not initialised instead of failing on the name.
  AppAnalyticsSdk::WaitForDependencyChecks();
  // A network name that is no UTF-8 text: the attribution and app-analytics SDKs refuse it.
  service->Purchase("unit", Impression("INTER", 0.5, "\xff\xfe"));
  EXPECT_TRUE(harness->LoggedError("AppsFlyerProvider failed in Purchase"));
  EXPECT_TRUE(harness->LoggedError("FireBaseProvider failed in Purchase"));
  EXPECT_EQ(PlayerPrefs::GetInt(FacebookProvider::AmountOfAdsKey), 1)
      << "the last provider still counted the revenue";
}

TEST_F(AnalyticsServiceTest, RevenuesWithoutAValueOrBeforeTheServicesAreReadyAreDropped) {
  // Scripted before the service exists, so that the dependency check finds it.
  AppAnalyticsSdk::scriptedStatus = AppAnalyticsSdk::DependencyStatus::UnavailableMissing;
  AnalyticsService* service = Build();
  service->canBeInited = true;
  harness->Step(3);
  AppAnalyticsSdk::WaitForDependencyChecks();
  EXPECT_TRUE(harness->LoggedError("FireBaseProvider: dependencies not available"));
  service->Purchase("unit", Impression("REWARDED", 0.02));
  EXPECT_TRUE(harness->LoggedError("FireBaseProvider: not initialised"));
  EXPECT_TRUE(AnalyticsRecorder::Events("purchase").empty());
  EXPECT_EQ(AnalyticsRecorder::Events("ad_revenue").size(), 1u);

  service->Purchase("unit", Impression("REWARDED", -1));
  EXPECT_TRUE(harness->LoggedError("AppsFlyerProvider: Quayside Mediation gave no revenue"));
  EXPECT_TRUE(harness->LoggedError("FacebookProvider: a revenue of -1"));
  // Still 1 from the first purchase: the negative revenue added nothing, either here or to the
  // count of ads.
  EXPECT_EQ(AnalyticsRecorder::Events("ad_revenue").size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt(FacebookProvider::AmountOfAdsKey), 1);
}

// Steps frames until the predicate holds or five seconds of real time have gone: a request to a
// real server takes real time, while a frame of this bare scene takes almost none.
bool StepUntilInRealTime(Harness& harness, const std::function<bool()>& predicate) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Tested before the deadline and before a frame is stepped, so a condition that already holds
  // returns true at once.
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > end) return false;
    harness.Step();
    std::this_thread::yield();
  }
  return true;
}

// The connectivity probe against a real server on the loopback.
TEST_F(AnalyticsServiceTest,
       TheProbeCountsAnAnswerAsOnlineAndRetriesEveryThreeSecondsWhileOffline) {
  httplib::Server server;
  // Atomic because the handler runs on the server's thread while the test reads and writes them.
  std::atomic<int> hits = 0;
  std::atomic<bool> answer = false;
  server.Get("/", [&](const httplib::Request&, httplib::Response& response) {
    ++hits;
    response.status = answer ? 200 : 503;
  });
  // Binding picks a free port, which has to be known before the probe address is set.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  Configuration::Set(
      {{"analytics", {{"probeUrl", "http://127.0.0.1:" + std::to_string(port) + "/"}}}});

  AnalyticsService* service = Build();
  service->canBeInited = true;
  harness->Step(3);
  ASSERT_TRUE(StepUntilInRealTime(*harness, [&] { return hits > 0; }));
  EXPECT_GE(Time::time, 10) << "the first probe comes with the first ticker beat";
  // An error answer is offline: the one chain asks again 3 s later, and no ticker beat starts
  // another beside it (which would ask sooner).
  std::vector<float> askedAt{Time::time};
  for (int hit = 2; hit <= 5; ++hit) {
    ASSERT_TRUE(StepUntilInRealTime(*harness, [&] { return hits >= hit; }));
    askedAt.push_back(Time::time);
  }
  // Only a lower bound: game time runs on while a request takes real time, so a gap can be longer
  // than 3 s.
  for (size_t i = 1; i < askedAt.size(); ++i) EXPECT_GE(askedAt[i] - askedAt[i - 1], 3.f) << i;
  EXPECT_FALSE(service->IsInternet());
  answer = true;
  ASSERT_TRUE(StepUntilInRealTime(*harness, [&] { return service->IsInternet(); }));

  // No network at all: offline at the next beat, without a request.
  const int asked = hits;
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  harness->StepSeconds(11);
  EXPECT_FALSE(service->IsInternet());
  EXPECT_EQ(hits, asked);
  server.stop();
  // The handler uses locals of this test, so the thread has to end before they go; destroying a
  // thread still joinable would also end the program.
  serving.join();
}

// The metrics provider's readiness and the social provider's revenue batch, in the game's scene.
class AnalyticsProvidersTest : public GameplayScenario {};

TEST_F(AnalyticsProvidersTest, ActivatedWaitsForTheUserTableAndTurnsTrueOncePerRun) {
  dataFolder = TestPaths::FreshDir("gameplay");
  harness = std::make_unique<Harness>(Options());
  GameObject* holder = GameObject::Create("Services");
  auto* service = holder->AddComponent<AnalyticsService>();
  service->canBeInited = true;
  harness->Step(10);
  EXPECT_TRUE(service->ProvidersStarted());
  EXPECT_FALSE(YandexMetricaProvider::Activated) << "no user table yet";
  struct DatabaseHost : Component {};
  DBManager::Init(GameObject::Create("DB")->AddComponent<DatabaseHost>());
  // Checks that user exists before User() is called on it.
  ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::user && User().firstInitDone; }, 30));
  EXPECT_FALSE(YandexMetricaProvider::Activated);
  harness->Step();
  EXPECT_TRUE(YandexMetricaProvider::Activated) << "the first frame after the table loaded";
  EXPECT_EQ(MetricsSdk::UserProfileID(), SystemInfo::deviceUniqueIdentifier());
  // Activated is static, so the end of a run has to put it back.
  harness.reset();
  EXPECT_FALSE(YandexMetricaProvider::Activated) << "a new run starts without it";
}

TEST_F(AnalyticsProvidersTest, ARevenueBatchOf19SurvivesARestartAndThe20thSendsTheRoundedSum) {
  StartAt(2);
  for (int i = 0; i < 19; ++i) Analytics().Purchase("unit", Impression("REWARDED", 0.0275));
  Analytics().Purchase("unit", Impression("BANNER", 5));
  EXPECT_TRUE(AnalyticsRecorder::Events("fb_mobile_purchase").empty());
  // Starts the game again on the same data; the count of 19 has to come from the saved
  // preferences.
  LaunchGame();
  EXPECT_EQ(PlayerPrefs::GetInt(FacebookProvider::AmountOfAdsKey), 19);
  // The twentieth: it sends the batch, gives its network as the content id, and sets the count
  // back to 0.
  Analytics().Purchase("unit", Impression("INTER", 0.0275, "Last Network"));
  const auto sent = AnalyticsRecorder::Events("fb_mobile_purchase");
  ASSERT_EQ(sent.size(), 1u);
  // 20 x 0.0275 = 0.55; the banner counted neither in the sum nor in the count.
  EXPECT_EQ(sent[0].parameters["value_to_sum"], 0.55);
  EXPECT_EQ(sent[0].parameters["parameters"].dump(),
            R"({"fb_content_id":"Last Network","fb_currency":"USD"})");
  EXPECT_EQ(PlayerPrefs::GetInt(FacebookProvider::AmountOfAdsKey), 0);
}

TEST_F(AnalyticsProvidersTest, ABatchSumIsRoundedHalfToEvenAndNeverBelowACent) {
  // Half to even makes 0.125 into 0.12, where rounding half up would give 0.13. 0.004 rounds to
  // 0.00 and is raised to the smallest sum, 0.01.
  struct Case {
    float stored;
    double last;
    double sent;
  };
  // 0.0625 and 0.002 are exact in a float, so the sums are 0.125 and 0.004 exactly or nearly.
  for (const Case c : {Case{0.0625f, 0.0625, 0.12}, Case{0.002f, 0.002, 0.01}}) {
    dataFolder = TestPaths::FreshDir("gameplay");
    {
      // This first run only plants a batch of 19 in the preferences; LaunchGame then opens the
      // same data folder, and one purchase completes the twenty.
      harness = std::make_unique<Harness>(Options());
      PlayerPrefs::SetInt(FacebookProvider::AmountOfAdsKey, 19);
      PlayerPrefs::SetFloat(FacebookProvider::TotalRevenueKey, c.stored);
      PlayerPrefs::Save();
      harness.reset();
    }
    LaunchGame();
    Analytics().Purchase("unit", Impression("REWARDED", c.last));
    const auto sent = AnalyticsRecorder::Events("fb_mobile_purchase");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters["value_to_sum"], c.sent) << c.stored;
    harness.reset();
  }
}
}  // namespace
