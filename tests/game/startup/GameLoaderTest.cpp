/*
 * Starts the whole game in a harness and follows it frame by frame from the loader scene to the
 * game scene. On the way it checks the order of start-up: the player's data first, then consent
 * beside the notification permission, and the scene load once consent is settled. The tests find
 * their place in that sequence through log lines, scene names and the loader's asyncSceneLoading.
 * State lives in two places that outlast a harness, the data folder and the NotificationCenter,
 * and a test renews or keeps them depending on whether it plays a new device or a second start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/harness/Harness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/foundation/LoadScreenAnimations.h"
#include "game/foundation/ProgressBar.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/BuildScenes.h"
#include "game/services/AnalyticsService.h"
#include "game/services/LocalNotificationService.h"
#include "game/startup/GameLoader.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/notifications/NotificationCenter.h"
#include "support/ConsentAnswers.h"
#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;
using Skelvar::Native::LocalNotificationService;

// These must match the log texts exactly, since the tests use them to tell when the consent flow
// begins and ends.
constexpr const char* kConsentFlowStarted =
    "[Tarvek User Consent Manager] 5.1.1 version initialized!";
constexpr const char* kConsentFlowFinished = "[Tarvek User Consent Manager] Vessin flow finished!";

// The whole game from its first frame, as the app starts it: the build's scenes, the hook that
// runs before the first scene, then frames. The device's notification state outlives a run, as
// the platform's does, so each test starts from a fresh device.
class GameLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NotificationCenter::Reset();
    dataFolder = TestPaths::FreshDir("startup");
  }
  void TearDown() override {
    // The game goes first, so that it is no longer running when the device state is cleared.
    harness.reset();
    NotificationCenter::Reset();
  }

  // The engine is up and the first scene is asked for; no frame has run yet.
  void Launch() {
    // Ends a running game before the next is built; the assignment below would construct the new
    // harness while the old one still existed. The data folder is left alone, so a second Launch
    // in one test is a restart with the stored data.
    harness.reset();
    Harness::Options options;
    options.dataFolder = dataFolder;
    options.resourceRoots = {TestPaths::Assets() / "Resources",
                             TestPaths::Generated() / "Resources"};
    // Outside the consent platform's countries, whatever the machine's locale: only the game's
    // own consent popup asks.
    options.configuration = {{"consentPlatform", {{"country", "US"}}}};
    harness = std::make_unique<Harness>(options);
    // The scenes must be registered before the hook runs, because the hook asks for the loader
    // scene.
    BuildScenes::Register();
    GameLoader::OnBeforeSceneLoadRuntimeMethod();
  }

  // Launches and steps until the game scene is active, the player accepting the consent popup
  // of a first start.
  void RunIntoGame() {
    Launch();
    // A failure here leaves this helper only, so the calling test goes on. The limit is 200
    // frames, with the popup answered on the way.
    ASSERT_TRUE(ConsentAnswers::StepUntil(*harness, InGame, 200)) << "the game scene never came";
  }

  static bool InGame() {
    return SceneManager::GetActiveScene().name() == BuildScenes::GameSceneName;
  }
  static bool InLoader() {
    return SceneManager::GetActiveScene().name() == BuildScenes::LoaderSceneName;
  }
  // A reference to the live list: it changes as the game schedules or cancels.
  static const std::vector<NotificationCenter::Scheduled>& Reminders() {
    return NotificationCenter::ScheduledNotifications();
  }
  // When the last start scheduled its reminders: reminder 1 is due a day after that.
  static DateTime ScheduledAt() {
    // Works back from the reminder with id 1, so the tests need not know the exact frame in which
    // scheduling ran. If it is missing, the test is marked as failed and gets a default date
    // instead of stopping here.
    for (const auto& reminder : Reminders()) {
      if (reminder.id == 1) return reminder.notification.fireTime.AddDays(-1);
    }
    ADD_FAILURE() << "reminder 1 is not scheduled";
    return DateTime();
  }
  static std::vector<int> ReminderIds() {
    std::vector<int> ids;
    for (const auto& reminder : Reminders()) ids.push_back(reminder.id);
    return ids;
  }
  // Looks for the prefix alone, since the rest of the name is not fixed here.
  bool DamagedFileKept() const {
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
      if (entry.path().filename().string().rfind("user.db.damaged-", 0) == 0) return true;
    }
    return false;
  }

  fs::path dataFolder;
  std::unique_ptr<Harness> harness;
};

// Inactive objects are searched too. The first match wins, and null means that no component of
// this type sits on an object with that name.
template <class T>
T* Named(const std::string& name) {
  for (T* component : FindObjectsOfType<T>(true)) {
    if (component->gameObject()->name == name) return component;
  }
  return nullptr;
}
}  // namespace

// Counts frames from F, the first frame of start-up: the database file appears at F+1 and the
// player's data at F+11. Waits moved to other frames in the start-up code will shift the numbers
// here. From the popup on, the test steps by conditions instead.
TEST_F(GameLoaderTest, FromAFreshDataFolderStartUpWaitsForTheDataThenConsentThenLoadsTheGame) {
  Launch();
  harness->Step();
  ASSERT_TRUE(InLoader()) << "the hook makes the loader scene the first one";
  GameLoader* loader = GameLoader::instance();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->gameObject()->scene(), SceneManager::PersistentScene());
  EXPECT_FALSE(fs::exists(dataFolder / "user.db")) << "start-up begins on the next frame";

  harness->Step();  // start-up's first frame: F
  EXPECT_EQ(Application::targetFrameRate, 60);
  EXPECT_FLOAT_EQ(Time::maximumDeltaTime, 0.01666f);
  EXPECT_FALSE(fs::exists(dataFolder / "user.db")) << "the database manager opens a frame later";
  harness->Step();
  EXPECT_TRUE(fs::exists(dataFolder / "user.db"));

  // The step before was F+1, so nine more reach F+10, the last frame without the player's data.
  harness->Step(9);  // F+10
  EXPECT_FALSE(UserDBManager::WasInited());
  EXPECT_FALSE(harness->Logged(kConsentFlowStarted));
  harness->Step();  // F+11
  EXPECT_TRUE(UserDBManager::WasInited());
  EXPECT_FALSE(loader->asyncSceneLoading) << "nothing loads before consent is settled";
  // Start-up sees the data at its next check and starts consent and the permission request.
  ASSERT_TRUE(harness->StepUntil([this] { return harness->Logged(kConsentFlowStarted); }, 2));
  EXPECT_EQ(NotificationCenter::PermissionRequestCount(), 0) << "the request waits a frame first";
  EXPECT_FALSE(loader->asyncSceneLoading);

  harness->Step();
  EXPECT_EQ(NotificationCenter::PermissionRequestCount(), 1);
  // The consent popup of a first start waits for the player; nothing loads meanwhile.
  ASSERT_TRUE(harness->StepUntil([] { return ConsentAnswers::PopupAccept() != nullptr; }, 10));
  // Three seconds without an answer show that the popup does not time out and let the load begin.
  harness->StepSeconds(3);
  EXPECT_FALSE(loader->asyncSceneLoading);
  harness->Tap(ConsentAnswers::PopupAccept()->gameObject());
  ASSERT_TRUE(harness->StepUntil([this] { return harness->Logged(kConsentFlowFinished); }, 60));
  ASSERT_TRUE(loader->asyncSceneLoading) << "the game scene loads once consent is settled";
  // The load has been started but the switch takes one more frame, so both states can be checked
  // apart.
  EXPECT_FALSE(loader->asyncSceneLoading->isDone());
  EXPECT_TRUE(InLoader());
  EXPECT_EQ(AdMediation::HasUserConsent(), std::optional<bool>(true));
  EXPECT_EQ(AdMediation::DoNotSell(), std::optional<bool>(false));
  Analytics::AnalyticsService* analytics = Analytics::AnalyticsService::instance();
  ASSERT_NE(analytics, nullptr);
  EXPECT_TRUE(analytics->canBeInited);
  EXPECT_TRUE(analytics->useDelay);

  // Taken before the switch, to show afterwards that the same music object has survived it and was
  // not made anew.
  const Ref<MusicController> music = loader->MusicController;
  harness->Step();
  ASSERT_TRUE(InGame());
  EXPECT_TRUE(loader->asyncSceneLoading->isDone());
  EXPECT_EQ(GameLoader::instance(), loader) << "start-up outlives the loader scene";
  EXPECT_EQ(Analytics::AnalyticsService::instance(), analytics);
  ASSERT_TRUE(music);
  EXPECT_EQ(GameLoader::instance()->MusicController, music);
  // Inactive objects are included, so a load screen that was merely hidden would still be found.
  EXPECT_EQ(FindObjectOfType<Moravine::Animations::LoadScreenAnimations>(true), nullptr)
      << "the load screen went with its scene";

  // Checked as open first, or the expectation after the destroy could pass on a database that was
  // never opened.
  ASSERT_TRUE(UserDBManager::database && UserDBManager::database->IsOpen());
  DestroyImmediate(loader->gameObject());
  EXPECT_FALSE(UserDBManager::database && UserDBManager::database->IsOpen())
      << "the end of start-up closes the database";
  EXPECT_EQ(GameLoader::instance(), nullptr);
}

// The bar shows the load's progress plus an offset of 0.1: it stands at 0.1 while nothing loads
// and reaches 1.0 when the load waits at 0.9.
TEST_F(GameLoaderTest, TheLoadScreensBarComesWithThePlayersDataAndFollowsTheSceneLoad) {
  Launch();
  harness->Step();
  auto* bar = FindObjectOfType<Code::UI::ProgressBar>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->gameObject()->activeSelf()) << "no player data yet";
  ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::user != nullptr; }, 60));
  harness->Step();
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  // Until consent is settled the game scene is not loading: the bar stands at its offset.
  EXPECT_FLOAT_EQ(bar->_value, 0.1f);

  GameLoader* loader = GameLoader::instance();
  // Stops in the frame in which the load begins. The hold has to follow at once, because the next
  // step would already switch scenes.
  ASSERT_TRUE(ConsentAnswers::StepUntil(
      *harness, [&] { return loader->asyncSceneLoading.has_value(); }, 200));
  // Held before it switches scenes, so that the bar can be seen at the load's 0.9.
  loader->asyncSceneLoading->SetAllowSceneActivation(false);
  harness->Step(3);
  EXPECT_FLOAT_EQ(loader->asyncSceneLoading->progress(), 0.9f);
  EXPECT_FLOAT_EQ(bar->_value, 1.0f);
  // Once the logo has faded in, a spinner says that loading goes on.
  harness->StepSeconds(0.6);
  EXPECT_TRUE(Named<Image>("Loading")->gameObject()->activeSelf());
  // The load goes no further until this is given back, and the game scene then comes within a few
  // frames.
  loader->asyncSceneLoading->SetAllowSceneActivation(true);
  EXPECT_TRUE(harness->StepUntil(InGame, 5));
}

TEST_F(GameLoaderTest, TheLoaderSceneShowsItsLoadScreenAndPlaysTheMenuMusic) {
  Launch();
  // Step 2 is start-up's first frame and the data comes 11 frames later, in step 13. After 14
  // steps the music setting is therefore known, while the unanswered popup still keeps the loader
  // scene active.
  harness->Step(14);
  ASSERT_TRUE(InLoader());
  EXPECT_FALSE(harness->LoggedError("Loader scene"));

  auto* logo = Named<Image>("Logo");
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(logo->sprite(), nullptr);
  EXPECT_EQ(logo->sprite()->name, "logo");
  EXPECT_GT(logo->color.a, 0.f) << "the name fades in from the first frame";
  auto* animations = FindObjectOfType<Moravine::Animations::LoadScreenAnimations>();
  ASSERT_NE(animations, nullptr);
  EXPECT_EQ(animations->components.nameImage.get(), logo);
  EXPECT_NE(FindObjectOfType<Code::UI::ProgressBar>(true), nullptr);

  MusicController* music = GameLoader::instance()->MusicController.get();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->menuMusic && music->lvlMusic);
  EXPECT_EQ(music->menuMusic->gameObject()->name, "Music_Menu");
  EXPECT_EQ(music->lvlMusic->gameObject()->name, "Music_Level");
  for (const Ref<AudioSource>& track : {music->menuMusic, music->lvlMusic}) {
    ASSERT_NE(track->clip, nullptr);
    EXPECT_TRUE(track->loop);
    EXPECT_TRUE(track->playOnAwake);
  }
  // Both tracks are set to play on awake, so this pair of checks shows that the running track is
  // chosen by more than that flag.
  EXPECT_TRUE(music->menuMusic->isPlaying()) << "a new player has the music on";
  EXPECT_FALSE(music->lvlMusic->isPlaying());
}

// A stored 0 is passed on as a refusal and a stored 1 as consent, while a missing value brings up
// the popup. The do-not-sell flag is false in each case, whatever the answer was.
TEST_F(GameLoaderTest, TheAdSdkGetsTheStoredConsentAnswer) {
  struct Case {
    std::optional<int> stored;
    bool consent;
  };
  // Never answered, the player accepts the popup on the way in.
  for (const Case& c : {Case{std::nullopt, true}, Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "never answered");
    // A fresh folder for each case, or the answer stored by the case before would count for the
    // next.
    dataFolder = TestPaths::FreshDir("consent");
    Launch();
    // Written after Launch, which brings up the engine, and before the first frame, so it is there
    // when the consent flow looks for it.
    if (c.stored) PlayerPrefs::SetInt("cons", *c.stored);
    ASSERT_TRUE(ConsentAnswers::StepUntil(*harness, InGame, 200));
    EXPECT_EQ(AdMediation::HasUserConsent(), std::optional<bool>(c.consent));
    EXPECT_EQ(AdMediation::DoNotSell(), std::optional<bool>(false));
  }
}

TEST_F(GameLoaderTest, AGrantedPermissionReplacesEveryReminderWithTheTwelveOfTheTable) {
  // Left by an earlier version of the game: the cancel takes it too.
  NotificationCenter::RegisterChannel({"AndroidNotifications", "Default Channel", "", 3});
  // Its id, 40, lies outside 1 to 12, so it would survive if the new reminders merely overwrote
  // those with their own ids.
  NotificationCenter::Send({"old", "old", DateTime(2026, 1, 1), "", ""}, "AndroidNotifications",
                           40);
  RunIntoGame();
  // The result is not checked here; the comparison of ids below fails if the twelve never came.
  harness->StepUntil([] { return Reminders().size() == 12; }, 10);

  EXPECT_TRUE(harness->Logged("Notifications Permission: Allowed"));
  EXPECT_EQ(LocalNotificationService::PermissionStatus, PermissionStatus::Allowed);
  ASSERT_EQ(ReminderIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // The channel existed with an empty description. One channel with the new description means that
  // registering the same id replaced it.
  ASSERT_EQ(NotificationCenter::Channels().size(), 1u);
  const auto& channel = NotificationCenter::Channels()[0];
  EXPECT_EQ(channel.id, "AndroidNotifications");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Main Notifications");
  EXPECT_EQ(channel.importance, 3);

  const DateTime at = ScheduledAt();
  for (const auto& reminder : Reminders()) {
    SCOPED_TRACE(reminder.id);
    const auto& n = reminder.notification;
    EXPECT_EQ(reminder.channelId, "AndroidNotifications");
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_EQ(n.title, reminder.id == 1 ? "Your pictures miss you!" : "Time for a little break?");
    EXPECT_EQ(n.text, reminder.id == 1 ? "New differences are waiting. Can you spot them all?"
                                       : "Relax with a picture and find every difference!");
    // Reminder 3 follows the evening rule, tested on its own.
    if (reminder.id != 3) {
      // Reminders 1 and 2 come after one and two days, those from 4 on a week apart: 4 after 7
      // days, 5 after 14 and 12 after 63.
      const double days = reminder.id <= 2 ? reminder.id : 7.0 * (reminder.id - 3);
      EXPECT_EQ(n.fireTime, at.AddDays(days));
    }
  }
  EXPECT_EQ(Reminders().back().notification.fireTime, at.AddDays(63));
}

// The wait is a whole number of hours, chosen by the local hour: 8:15 waits 12 hours and comes at
// 20:15, while 22:05 waits 22 and comes at 20:05 the next day. The two cases at 8:15 differ only
// in their offset, so a rule that used UTC would fail one of them.
TEST_F(GameLoaderTest, TheThirdReminderComesAtTheNextEveningByWholeHours) {
  struct Case {
    int hour, minute, localOffsetMinutes;
    int hoursLater;
  };
  for (const Case& c : {Case{8, 15, 0, 12}, Case{8, 15, 120, 12}, Case{19, 40, 0, 1},
                        Case{20, 40, 0, 23}, Case{22, 5, 0, 22}, Case{0, 30, -300, 20}}) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " offset " +
                 std::to_string(c.localOffsetMinutes));
    NotificationCenter::Reset();
    dataFolder = TestPaths::FreshDir("evening");
    Launch();
    // Offset and time are set after Launch and before the first frame, so that scheduling sees
    // them.
    Clock::SetLocalOffsetMinutes(c.localOffsetMinutes);
    // The table gives local times, so the offset is taken off to get UTC: 8:15 at +120 minutes is
    // 6:15 UTC, and 0:30 at -300 is 5:30 UTC.
    Clock::SetFixedUtc(DateTime(
        DateTime(2026, 3, 14, c.hour, c.minute, 0).AddMinutes(-c.localOffsetMinutes).Ticks(),
        DateTimeKind::Utc));
    // The reminders are made beside the consent popup, before anyone answers it.
    ASSERT_TRUE(harness->StepUntil([] { return Reminders().size() == 12; }, 60));
    // The list is in the order of the ids, so index 2 is reminder 3.
    const DateTime third = Reminders()[2].notification.fireTime;
    EXPECT_EQ(third, ScheduledAt().AddHours(c.hoursLater));
    EXPECT_EQ(third.Minute(), c.minute) << "the minutes carry over";
  }
}

// Each round is a granted first start followed by a second start with the answer under test. The
// data folder and the scheduled reminders carry over from one to the other.
TEST_F(GameLoaderTest, OnlyAGrantedPermissionAtTheNextStartReplacesTheReminders) {
  for (PermissionStatus answer : {PermissionStatus::Allowed, PermissionStatus::Denied,
                                  PermissionStatus::NotificationsBlockedForApp}) {
    SCOPED_TRACE(ToString(answer));
    // Also brings back the granting answer, which the first start of the next round relies on
    // after a denial.
    NotificationCenter::Reset();
    RunIntoGame();
    harness->StepUntil([] { return Reminders().size() == 12; }, 10);
    const DateTime firstStart = ScheduledAt();

    NotificationCenter::SetPlayerAnswer(answer);
    Launch();
    // Reminders made anew are dated from this time, so they can be told from those of the first
    // start.
    Clock::SetFixedUtc(DateTime(2026, 3, 16, 9, 0, 0, DateTimeKind::Utc));
    // The consent answer was stored by the first start, so no popup has to be accepted here.
    ASSERT_TRUE(harness->StepUntil(InGame, 120)) << "the answer never holds the game back";
    harness->Step(3);
    EXPECT_TRUE(harness->Logged("Notifications Permission: " + ToString(answer)));
    // Twelve in each case: a denial leaves the old reminders scheduled, and a grant replaces them
    // instead of adding to them.
    EXPECT_EQ(Reminders().size(), 12u);
    const bool granted = answer == PermissionStatus::Allowed;
    // Compares two truth values, so a denial that still moved the times would fail as well.
    EXPECT_EQ(ScheduledAt() > firstStart, granted);
  }
}

TEST_F(GameLoaderTest, AFirstStartWithThePermissionDeniedSchedulesNothing) {
  for (PermissionStatus answer : {PermissionStatus::Denied, PermissionStatus::DeniedDontAskAgain,
                                  PermissionStatus::NotificationsBlockedForApp}) {
    SCOPED_TRACE(ToString(answer));
    NotificationCenter::Reset();
    // Set after the reset, which would put the granting answer back.
    NotificationCenter::SetPlayerAnswer(answer);
    dataFolder = TestPaths::FreshDir("denied");
    RunIntoGame();
    harness->Step(3);
    EXPECT_TRUE(harness->Logged("Notifications Permission: " + ToString(answer)));
    EXPECT_TRUE(Reminders().empty());
    // Not even the channel is registered, so registration belongs to the granted path.
    EXPECT_TRUE(NotificationCenter::Channels().empty());
  }
}

// The request stays open while the scene loads, and the status remains NotRequested until there is
// an answer. The game is entered all the same, and the waiting request has to survive the change
// of scene.
TEST_F(GameLoaderTest, TheGameSceneDoesNotWaitForAnUnansweredPermission) {
  NotificationCenter::SetPlayerAnswer(PermissionStatus::RequestPending);
  RunIntoGame();
  harness->Step(30);
  EXPECT_EQ(LocalNotificationService::PermissionStatus, PermissionStatus::NotRequested);
  EXPECT_TRUE(Reminders().empty());
  // The common start of the message is searched for, so a logged answer of any kind would fail
  // this.
  EXPECT_FALSE(harness->Logged("Notifications Permission:"));

  NotificationCenter::SetPlayerAnswer(PermissionStatus::Allowed);
  // One frame is enough for the answer to be seen, the reminders to be cancelled and the twelve to
  // be scheduled.
  harness->Step();
  EXPECT_EQ(LocalNotificationService::PermissionStatus, PermissionStatus::Allowed);
  EXPECT_EQ(Reminders().size(), 12u) << "the request kept waiting in the game scene";
}

// Covers two kinds of damage: a file that is plainly no database, and one that begins like a
// database but has unusable pages. In both the game has to start with a fresh profile, and the old
// file has to stay under another name.
TEST_F(GameLoaderTest, AnUnreadableUserDatabaseIsSetAsideAndStartUpStillReachesTheGame) {
  struct Case {
    const char* name;
    std::string content;
  };
  // The length of 16 takes in the terminating zero after the 15 characters, which completes the
  // header an SQLite file begins with. The filler behind it makes the rest unreadable, so this
  // file fails later than one without the header.
  std::string damagedPages("SQLite format 3", 16);
  damagedPages += std::string(4096, '\x5a');
  for (const Case& c : {Case{"not a database", "these are not the tables you are looking for"},
                        Case{"damaged pages", damagedPages}}) {
    SCOPED_TRACE(c.name);
    dataFolder = TestPaths::FreshDir("corrupt");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game opens it. Binary mode keeps the bytes as they are.
    std::ofstream(dataFolder / "user.db", std::ios::binary) << c.content;
    RunIntoGame();
    EXPECT_TRUE(harness->Logged("Error open user DB"));
    EXPECT_TRUE(UserDBManager::WasInited());
    // Asserted because the next line follows the pointer.
    ASSERT_NE(UserDBManager::user, nullptr);
    EXPECT_TRUE(UserDBManager::user->Current().firstInitDone) << "a fresh profile";
    EXPECT_TRUE(DamagedFileKept()) << "the unreadable file is kept aside, never deleted";
  }
}
