/*
 * Runs the start-up consent flow, the popup first and then the consent platform's dialog, and
 * checks when the game scene may be entered and what is stored, logged and passed to the ad and
 * analytics SDKs. Launch() builds a new harness over the current data folder, registers the scenes
 * and starts the loader; the tests then tap or step frames until a log line, screen or scene
 * appears. The data folder outlives a harness, so a second Launch() on it acts as the next start,
 * while a new folder acts as a fresh device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/harness/Harness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/scenes/BuildScenes.h"
#include "game/services/consent/UserConsentContext.h"
#include "game/services/consent/UserConsentManager.h"
#include "game/startup/GameLoader.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsRecorder.h"
#include "sdk/analytics/AppAnalyticsSdk.h"
#include "sdk/consent/ConsentPlatform.h"
#include "support/ConsentAnswers.h"
#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;
using Vessin::UserConsentContext;

constexpr const char* kPrefix = "[Tarvek User Consent Manager] ";
constexpr const char* kFlowFinished = "[Tarvek User Consent Manager] Vessin flow finished!";

// The consent flow as start-up runs it, from a fresh device, with the consent platform scripted
// through the configuration.
class UserConsentFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { dataFolder = TestPaths::FreshDir("consent-flow"); }
  void TearDown() override { harness.reset(); }

  // Drops the old harness before building the new one, so two are never alive at once. The
  // platform object scripts the consent platform for this launch only; the scenes are registered
  // before the loader's entry point is called.
  void Launch(const nlohmann::json& platform = nlohmann::json::object()) {
    harness.reset();
    Harness::Options options;
    options.dataFolder = dataFolder;
    options.resourceRoots = {TestPaths::Assets() / "Resources",
                             TestPaths::Generated() / "Resources"};
    // The changed settings folder goes in front, so its file is found before the shipped one; an
    // empty path leaves the shipped settings in use.
    if (!settingsFirst.empty())
      options.resourceRoots.insert(options.resourceRoots.begin(), settingsFirst);
    // A 64th of a second is exact in binary, so 64 frames add up to one second without rounding
    // drift.
    options.frameDelta = 1.0 / 64.0;
    options.configuration = {{"consentPlatform", platform}};
    harness = std::make_unique<Harness>(options);
    BuildScenes::Register();
    GameLoader::OnBeforeSceneLoadRuntimeMethod();
  }

  // The settings asset as shipped, changed by `change`, searched before the shipped one.
  void ChangeSettings(const std::function<void(nlohmann::json&)>& change) {
    std::ifstream in(TestPaths::Assets() / "Resources" / "UserConsentSettings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    change(settings);
    settingsFirst = TestPaths::FreshDir("consent-settings");
    std::ofstream(settingsFirst / "UserConsentSettings.json") << settings.dump();
  }

  static bool InGame() {
    return SceneManager::GetActiveScene().name() == BuildScenes::GameSceneName;
  }
  // Also false when there is no loader at all, so true means that a loader exists and holds a
  // scene load.
  static bool Loading() {
    GameLoader* loader = GameLoader::instance();
    return loader && loader->asyncSceneLoading.has_value();
  }
  bool Logged(const std::string& line) const { return harness->Logged(kPrefix + line); }
  // Steps until the line is logged; the unscaled time when it was.
  std::optional<double> StepUntilLogged(const std::string& line, int maxFrames) {
    // Nullopt means the line did not come within the frame limit; callers assert on that before
    // they use the time.
    if (!harness->StepUntil([&] { return Logged(line); }, maxFrames)) return std::nullopt;
    return Time::UnscaledTimeAsDouble();
  }
  // What the app-analytics SDK was asked, call by call.
  static std::vector<AnalyticsRecorder::Call> CallsTo(const std::string& call) {
    std::vector<AnalyticsRecorder::Call> found;
    for (const auto& recorded : AnalyticsRecorder::Calls()) {
      if (recorded.sdk == AppAnalyticsSdk::RecorderName && recorded.call == call)
        found.push_back(recorded);
    }
    return found;
  }
  void TapPopupAccept() {
    // ASSERT_TRUE returns from this helper alone: if the popup is missing, the tap is skipped and
    // the test is marked failed, but the caller carries on.
    ASSERT_TRUE(harness->StepUntil([] { return ConsentAnswers::PopupAccept() != nullptr; }, 60));
    harness->Tap(ConsentAnswers::PopupAccept()->gameObject());
  }

  fs::path dataFolder;
  // Empty until ChangeSettings() runs; after that it applies to each later launch until it is
  // cleared.
  fs::path settingsFirst;
  std::unique_ptr<Harness> harness;
};

TEST_F(UserConsentFlowTest, AFirstStartOutsideTheConsentCountriesAsksOnlyThePopup) {
  Launch({{"country", "us"}});
  TapPopupAccept();
  EXPECT_TRUE(Logged("5.1.1 version initialized!"));
  EXPECT_TRUE(Logged("No GDPR consent found, the own dialog flow starts"));
  EXPECT_TRUE(Logged("GDPR window is shown! Wait for confirmation"));

  const auto& options = ConsentPlatform::RecordedOptions();
  ASSERT_TRUE(options);
  EXPECT_EQ(options->settingsId, "qln-consent-2026");
  EXPECT_EQ(options->timeoutMillis, 10000);
  EXPECT_EQ(options->requestTimeoutMillis, 10000);
  EXPECT_TRUE(options->consentMediation);
  EXPECT_TRUE(options->disableSystemBackButton);
  EXPECT_EQ(ConsentPlatform::SceneObject()->name, ConsentPlatform::SdkName);
  EXPECT_EQ(ConsentPlatform::InitializeCount(), 1);

  harness->Step();
  EXPECT_EQ(PlayerPrefs::GetInt(UserConsentContext::GdprConsentKey, -1), 1);
  EXPECT_TRUE(Logged("GDPR consent received!"));
  EXPECT_TRUE(Logged("AttStep is skipped!"));
  const auto skipped = StepUntilLogged("Skip CMP step! User region is not in CMP regions: US", 60);
  ASSERT_TRUE(skipped);
  EXPECT_FALSE(Loading()) << "the region skip pauses the flow first";
  const auto finished = StepUntilLogged("Vessin flow finished!", 60);
  ASSERT_TRUE(finished);
  const auto consents = CallsTo("setConsent");
  ASSERT_EQ(consents.size(), 1u) << "outside the platform's countries the four are granted";
  EXPECT_EQ(consents[0].parameters.dump(),
            R"({"ad_storage":"granted","analytics_storage":"granted","ad_user_data":"granted",)"
            R"("ad_personalization":"granted"})");
  EXPECT_FALSE(CallsTo("setAnalyticsCollectionEnabled").empty());
  // The pause after the region skip is half a second, checked to within two frames: the upper
  // bound is 0.5 + 2/64 = 0.53125 seconds.
  EXPECT_GE(*finished - *skipped, 0.5 - 1e-6);
  EXPECT_LT(*finished - *skipped, 0.5 + 2.0 / 64);
  // A region skip does not count as an answer, so the key stays unwritten.
  EXPECT_FALSE(PlayerPrefs::HasKey(UserConsentContext::CmpAnsweredKey));
  EXPECT_EQ(ConsentPlatform::FirstLayerShowCount(), 0);
  ASSERT_TRUE(harness->StepUntil(InGame, 10));
  EXPECT_EQ(AdMediation::HasUserConsent(), std::optional<bool>(true));
}

TEST_F(UserConsentFlowTest, APlayerWhoNeverAnswersThePopupIsNeverLetIn) {
  Launch({{"country", "us"}});
  ASSERT_TRUE(harness->StepUntil([] { return ConsentAnswers::PopupAccept() != nullptr; }, 60));
  // Three times the twenty seconds after which a silent platform is given up; the popup has no
  // such way out in that time.
  harness->StepSeconds(60);
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(Logged("Vessin flow finished!"));
  EXPECT_FALSE(PlayerPrefs::HasKey(UserConsentContext::GdprConsentKey));
}

TEST_F(UserConsentFlowTest, AFirstStartInAConsentCountryAlsoAsksThePlatformsDialog) {
  struct Case {
    bool acceptAll;
    bool adsConsent;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.acceptAll ? "accept all" : "deny");
    // A new folder for each case, otherwise the second pass would find the first pass's stored
    // answers and would not be a first start.
    dataFolder = TestPaths::FreshDir("consent-region");
    Launch({{"country", "DE"}});
    TapPopupAccept();
    ASSERT_TRUE(harness->StepUntil([] { return ConsentAnswers::PlatformDialog() != nullptr; }, 60));
    EXPECT_TRUE(Logged("Waiting for init is complete. Should collect consent True geo is DE"));
    EXPECT_TRUE(Logged("Waiting for CMP consent."));
    harness->StepSeconds(5);
    EXPECT_FALSE(Loading()) << "the game waits for the answer";

    CmpFirstLayer* dialog = ConsentAnswers::PlatformDialog();
    harness->Tap((c.acceptAll ? dialog->acceptAllButton : dialog->denyButton)->gameObject());
    ASSERT_TRUE(StepUntilLogged("Vessin flow finished!", 10));
    EXPECT_TRUE(Logged("Waiting for CMP consent is done."));
    EXPECT_TRUE(Logged("CMP consents received 7"));
    EXPECT_EQ(PlayerPrefs::GetInt(UserConsentContext::CmpAnsweredKey, -1), 1);
    const auto& consents = Vessin::UserConsentManager::Instance().Context().CmpConsents;
    ASSERT_EQ(consents.size(), 7u);
    for (const CmpConsent& consent : consents) {
      // After accept-all each status must be true; after deny only the essential consents stay
      // true, so status has to equal isEssential.
      EXPECT_EQ(consent.status, c.acceptAll || consent.isEssential) << consent.templateId;
      EXPECT_EQ(consent.type, "EXPLICIT");
    }
    EXPECT_TRUE(fs::exists(dataFolder / ConsentPlatform::FileName));
    ASSERT_TRUE(harness->StepUntil(InGame, 10));
    EXPECT_EQ(AdMediation::HasUserConsent(), std::optional<bool>(true))
        << "the ad SDK gets the popup's answer";
  }
}

TEST_F(UserConsentFlowTest, TheNextStartAsksNothingAgain) {
  for (const char* country : {"US", "FR"}) {
    SCOPED_TRACE(country);
    dataFolder = TestPaths::FreshDir("consent-again");
    Launch({{"country", country}});
    // The first start gets through only if its screens are answered on the way, which this helper
    // takes care of. The second start uses the harness's plain StepUntil, which taps nothing.
    ASSERT_TRUE(ConsentAnswers::StepUntil(*harness, InGame, 400));

    // Same data folder, so the stored answers are found. The log starts anew with the harness;
    // otherwise the popup line from the first start would break the check below.
    Launch({{"country", country}});
    ASSERT_TRUE(harness->StepUntil(InGame, 120)) << "no screen waits for an answer";
    EXPECT_TRUE(Logged("Found GDPR consent, skip the step."));
    EXPECT_FALSE(Logged("GDPR window is shown! Wait for confirmation"));
    EXPECT_EQ(ConsentPlatform::FirstLayerShowCount(), 0);
    // The US start skips the platform step by region, so only FR shows that nothing needs
    // collecting and that the seven consents come back without a dialog.
    if (std::string(country) == "FR") {
      EXPECT_TRUE(Logged("Waiting for init is complete. Should collect consent False geo is FR"));
      EXPECT_TRUE(Logged("CMP consents received 7")) << "the stored consents are applied";
    }
  }
}

TEST_F(UserConsentFlowTest, APlatformThatNeverAnswersHoldsTheFlowTwentySecondsOfRealTime) {
  struct Case {
    const char* name;
    nlohmann::json platform;
    bool noSettingsId;
    const char* ending;
    double waited;  // seconds of real time from the popup's answer to the end of the flow
  };
  const Case cases[] = {
      {"never answers",
       {{"start", "never"}},
       false,
       "CMP step skipped because of timeout. Probably poor internet connection.",
       20},
      {"no settings id",
       {},
       true,
       "CMP step skipped because of timeout. Probably poor internet connection.",
       20},
      {"fails",
       {{"start", "fail"}, {"failure", "offline"}},
       false,
       "CMP step skipped because of the CMP initialization error",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dataFolder = TestPaths::FreshDir("consent-silent");
    // Settings changed for the previous case must not carry over into this one.
    settingsFirst.clear();
    // Without a settings id the platform is never initialised, yet the flow still waits the full
    // twenty seconds, as it does for a platform that stays silent.
    if (c.noSettingsId) ChangeSettings([](nlohmann::json& s) { s["settingsId"] = ""; });
    Launch(c.platform);
    TapPopupAccept();
    // The game clock is stopped; the wait runs on real time.
    Time::timeScale = 0;
    const double answered = Time::UnscaledTimeAsDouble();
    // 64 * 25 is 1600 frames, or 25 seconds, which leaves room beyond the longest accepted wait of
    // 20.5 seconds. The failing start has a wait of 0, so it must end within half a second, or 32
    // frames.
    const auto finished = StepUntilLogged("Vessin flow finished!", 64 * 25);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(Logged(c.ending));
    EXPECT_GE(*finished - answered, c.waited);
    EXPECT_LT(*finished - answered, c.waited + 0.5);
    if (c.noSettingsId) {
      EXPECT_TRUE(harness->LoggedError(
          std::string(kPrefix) + "Settings id is not available in the user consent settings!"));
      EXPECT_EQ(ConsentPlatform::InitializeCount(), 0);
    }
    if (std::string(c.name) == "fails") {
      EXPECT_TRUE(harness->Logged("CMP initialization failed: offline"));
    }
    // The clock runs again before the game scene is awaited and before the next case launches.
    Time::timeScale = 1;
    ASSERT_TRUE(harness->StepUntil(InGame, 10));
  }
}

TEST_F(UserConsentFlowTest, BrokenConsentSettingsAreLoggedAndTheGameStillStarts) {
  // Only the CMP step is left out, and that is enough for the settings to be rejected. Nobody
  // answers a popup here, yet the game scene is reached, with ad consent false and without the
  // flow's closing line.
  ChangeSettings([](nlohmann::json& s) { s["steps"] = {"GdprStep", "AttStep"}; });
  Launch();
  ASSERT_TRUE(harness->StepUntil(InGame, 60));
  EXPECT_TRUE(harness->LoggedError(
      std::string(kPrefix) +
      "Can't find GDPR or CMP step in User Consent Settings! They are necessary!"));
  EXPECT_EQ(AdMediation::HasUserConsent(), std::optional<bool>(false));
  EXPECT_FALSE(harness->Logged(kFlowFinished));
}
}  // namespace
