#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioSettings.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/Error.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/gameplay/UITimer.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LevelTemplate.h"
#include "game/scenes/ServiceObjects.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/WindowManager.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/ads/AdPanel.h"
#include "sdk/analytics/AnalyticsRecorder.h"
#include "support/ServedContent.h"
#include "support/ShippedConfiguration.h"
#include "support/TestPaths.h"

// The real game scene on the headless engine, with the generated levels, a fresh "user.db" and
// the published level packs served on loopback. Frames are 1/64 s, so that sums of frame steps are
// exact and delays land on whole frames.
class GameplayScenario : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  void TearDown() override { harness.reset(); }

  Harness::Options Options() const {
    Harness::Options options;
    options.dataFolder = dataFolder;
    options.resourceRoots = {TestPaths::Assets() / "Resources"};
    if (!assetsFirst.empty())
      options.resourceRoots.insert(options.resourceRoots.begin(), assetsFirst);
    if (!levelsFirst.empty()) options.resourceRoots.push_back(levelsFirst);
    options.resourceRoots.push_back(TestPaths::Generated() / "Resources");
    options.frameDelta = kFrame;
    options.configuration = ShippedConfiguration::Values();
    options.configuration.values().merge_patch(content->Configuration());
    return options;
  }

  // Loads the player's data, lets the test change the record, then builds the game scene and
  // steps until its first level is in play (or the scene settles without one).
  void StartGame(const std::function<void(UserRecord&)>& setUp = {}) {
    harness.reset();
    dataFolder = TestPaths::FreshDir("gameplay");
    ASSERT_TRUE(content->started());
    LaunchGame([this, setUp](UserRecord& user) {
      user.isSound = true;
      user.isVibration = true;
      user.isTutorialComplete = firstLevelTutorialDone;
      if (setUp) setUp(user);
    });
  }

  // StartGame on the data folder the last start left, as a second run on the same device.
  void LaunchGame(const std::function<void(UserRecord&)>& setUp = {}) {
    harness.reset();
    harness = std::make_unique<Harness>(Options());
    struct DatabaseHost : Component {};
    DBManager::Init(GameObject::Create("DB")->AddComponent<DatabaseHost>());
    ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
    if (!keysInCache.empty()) {
      ASSERT_EQ(ServedContent::Download([this] { harness->Step(); }, keysInCache), "");
    }
    if (setUp) {
      UserRecord& user = User();
      setUp(user);
      user.Save();
    }
    // As start-up leaves them: the services kept from the loader scene, the analytics providers
    // started once consent is settled, before the game scene's first level reports to them.
    ServiceObjects::AddMissing(GameObject::Create("Services"));
    Analytics().canBeInited = true;
    harness->StepUntil([] { return Analytics().ProvidersStarted(); }, 10);
    LevelTemplate::Register();
    GameScene::Build();
    harness->StepUntil([] { return GameController::Instance()->Level() != nullptr; }, 10);
  }

  // Starts at a position of the level order.
  void StartAt(int position) {
    StartGame([position](UserRecord& user) { user.currentLevel = SafeInt(position); });
  }

  static UserRecord& User() { return UserDBManager::user->Current(); }
  static GameController& Controller() { return *GameController::Instance(); }
  static DifferencesLevel& Level() { return *Controller().Level(); }
  static GameWindow& Window() { return *WindowManager::GetGameWindow(); }
  static bool IsCurrent(const BaseWindow& window) {
    return WindowManager::CurrentWindow() == &window;
  }
  static CompleteLevelWindow& CompleteWindow() {
    return *WindowManager::GetWindowInstance<CompleteLevelWindow>();
  }
  static Analytics::AnalyticsService& Analytics() {
    return *Analytics::AnalyticsService::instance();
  }
  static int LivesLeft() { return Window().levelUI->uiTimer->LifeCount(); }
  static int ShownMissMarks() {
    int shown = 0;
    for (const auto& mark : Window().levelUI->errorsPool->Pool()) shown += mark->IsActive();
    return shown;
  }

  static DifferenceTrigger* Up(int pair) {
    return Level().components.upTriggers[static_cast<size_t>(pair)].get();
  }
  static DifferenceTrigger* Down(int pair) {
    return Level().components.downTriggers[static_cast<size_t>(pair)].get();
  }
  static Vector2 Centre(const Component* c) { return Harness::ScreenCenterOf(c->gameObject()); }

  void Tap(const DifferenceTrigger* trigger) { harness->Tap(Centre(trigger)); }
  // The coming-soon modal's continue button, pressed once the modal has popped in.
  static Button* SoonContinueButton() {
    return Window().levelsWillSoon->GetComponentInChildren<Button>();
  }
  void TapSoonContinue() {
    harness->StepSeconds(0.5);
    harness->Tap(SoonContinueButton()->gameObject());
  }
  void FindAllPairs() {
    for (int i = 0; i < Level().totalDifferences; ++i) Tap(Up(i));
  }

  // A point on the upper (or the lower) picture that no trigger of the level covers.
  static Vector2 MissPoint(bool upper = true) {
    const Image* image =
        upper ? Level().components.upImage.get() : Level().components.downImage.get();
    const Rect picture = static_cast<RectTransform*>(image->transform())->ScreenRect();
    for (float y = picture.y + 20; y < picture.yMax(); y += 15) {
      for (float x = picture.x + 20; x < picture.xMax(); x += 15) {
        bool covered = false;
        for (DifferenceTrigger* t : Level().DifferenceTriggers()) {
          if (static_cast<RectTransform*>(t->transform())->ScreenRect().Contains({x, y}))
            covered = true;
        }
        if (!covered) return {x, y};
      }
    }
    ADD_FAILURE() << "no free point on the picture";
    return {};
  }

  // The clip names played through the effect pool since it stood at `fromIndex`.
  static std::vector<std::string> SoundsSince(int fromIndex) {
    AudioSettings* audio = AudioSettings::Instance();
    std::vector<std::string> names;
    for (int i = fromIndex; i != audio->currentAudioSourceIndex();) {
      i = (i + 1) % AudioSettings::MaxAudioSourceCount;
      names.push_back(audio->universalAudioSource[static_cast<size_t>(i)]->clip->name);
    }
    return names;
  }
  static int SoundIndex() { return AudioSettings::Instance()->currentAudioSourceIndex(); }

  // The events of one name that the analytics SDKs were handed, from every SDK.
  static std::vector<AnalyticsRecorder::Call> Events(const std::string& name) {
    return AnalyticsRecorder::Events(name);
  }

  // Steps until the ad SDK has started and loaded its rewarded and interstitial units.
  bool WaitForAds() {
    return harness->StepUntil(
        [] {
          return AdsManager::Instance()->IsRewardVideoReady() &&
                 AdMediationSdk::IsInterstitialReady(AdsManager::InterstitialAdUnitId);
        },
        300);
  }
  // The full-screen advertisement on screen, or null.
  static AdPanel* ShownAd() { return AdMediationSdk::ShownPanel(); }
  // Waits out the advertisement's countdown, then taps its close button, as a player does.
  void WatchAdToTheEnd() {
    ASSERT_NE(ShownAd(), nullptr);
    harness->StepSeconds(ShownAd()->secondsLeft() + kFrame);
    CloseAd();
  }
  void CloseAd() {
    ASSERT_NE(ShownAd(), nullptr);
    ASSERT_TRUE(ShownAd()->closeButton()->activeInHierarchy());
    harness->Tap(ShownAd()->closeButton());
    harness->Step();
  }
  // The placements of one advertisement report, in order.
  static std::vector<std::string> Placements(const std::string& event) {
    std::vector<std::string> placements;
    for (const auto& e : Events(event)) placements.push_back(e.parameters["placement"]);
    return placements;
  }

  // Most scenarios play as a player who has been through the first level's tutorial; the
  // tutorial's own scenarios start as a new player.
  bool firstLevelTutorialDone = true;
  std::filesystem::path dataFolder;
  // The content server; a test may set its faults before the game starts.
  std::unique_ptr<ServedContent> content = std::make_unique<ServedContent>();
  // Keys whose packs are downloaded before the game scene is built, as a player who has played
  // that far has them.
  std::vector<std::string> keysInCache;
  // A resource root searched before the generated levels, for levels a test changes.
  std::filesystem::path levelsFirst;
  // A resource root searched before the shipped assets, for texts or settings a test changes.
  std::filesystem::path assetsFirst;
  std::unique_ptr<Harness> harness;
};
