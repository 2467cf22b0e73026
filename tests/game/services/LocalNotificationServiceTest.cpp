/*
 * Drives the notification service and checks replacement by id, cancelling and the permission
 * coroutine. The channel has to be made first, because adding without one schedules nothing.
 * Results are read from the notification centre's list and from the JSON file in the data folder.
 * The centre is reached through static calls, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/res/AtomicFile.h"
#include "engine/time/DateTime.h"
#include "game/services/LocalNotificationService.h"
#include "sdk/notifications/NotificationCenter.h"
#include "support/EngineTest.h"

namespace {
using Skelvar::Native::LocalNotificationService;
using std::chrono::hours;

class LocalNotificationServiceTest : public EngineTest {
 protected:
  void SetUp() override {
    // Reset before the engine starts and again after it stops, so no schedule or scripted answer
    // passes from one test to the next.
    NotificationCenter::Reset();
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    NotificationCenter::Reset();
  }

  static void Add(int id, const char* title, hours delay) {
    LocalNotificationService::AddNotification(id, title, std::string(title) + " text", delay,
                                              Color::white(), "");
  }
  // Reads the file afresh on each call; a missing file gives a null JSON value instead of a parse
  // error.
  nlohmann::json File() const {
    const auto text = AtomicFile::Read(harness->dataFolder() / NotificationCenter::FileName);
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
};

TEST_F(LocalNotificationServiceTest, ARepeatedIdReplacesTheOldNotificationAndTheFileShowsIt) {
  LocalNotificationService::CreateNotificationChannel();
  // Taken once before the adds, because the fire times below are compared exactly with this moment
  // plus the delay.
  const DateTime now = DateTime::Now();
  Add(3, "first", hours(5));
  Add(4, "other", hours(1));
  Add(3, "second", hours(20));

  const auto& scheduled = NotificationCenter::ScheduledNotifications();
  // Three adds leave two entries: the second add of id 3 removes the 5-hour one and leaves 20
  // hours.
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].id, 4);
  EXPECT_EQ(scheduled[1].id, 3);
  EXPECT_EQ(scheduled[1].notification.title, "second");
  EXPECT_EQ(scheduled[1].notification.fireTime, now.AddHours(20)) << "only the new time remains";

  const nlohmann::json file = File();
  ASSERT_EQ(file["scheduled"].size(), 2u);
  const nlohmann::json& shown = file["scheduled"][1];
  EXPECT_EQ(shown["id"], 3);
  EXPECT_EQ(shown["title"], "second");
  EXPECT_EQ(shown["text"], "second text");
  EXPECT_EQ(shown["channel"], "AndroidNotifications");
  EXPECT_EQ(shown["fireTime"], now.AddHours(20).ToIsoString());
  EXPECT_EQ(file["channels"][0]["id"], "AndroidNotifications");
  EXPECT_EQ(file["channels"][0]["name"], "Default Channel");
}

TEST_F(LocalNotificationServiceTest, CancellingAllLeavesNothingAndNoChannelUntilItIsMadeAgain) {
  LocalNotificationService::CreateNotificationChannel();
  Add(1, "one", hours(24));
  // Cancelling also removes the channels, which is why the next add is dropped until the channel
  // is created again.
  LocalNotificationService::CancelAllLocalNotification();
  EXPECT_TRUE(NotificationCenter::ScheduledNotifications().empty());
  EXPECT_TRUE(NotificationCenter::Channels().empty());
  EXPECT_TRUE(File()["scheduled"].empty());

  Add(2, "dropped", hours(24));
  EXPECT_TRUE(NotificationCenter::ScheduledNotifications().empty()) << "no channel takes it";
  EXPECT_TRUE(harness->LoggedError("no channel \"AndroidNotifications\""));
  LocalNotificationService::CreateNotificationChannel();
  Add(2, "kept", hours(24));
  EXPECT_EQ(NotificationCenter::ScheduledNotifications().size(), 1u);
}

TEST_F(LocalNotificationServiceTest, ThePermissionRequestWaitsForTheAnswerHoweverLongItTakes) {
  NotificationCenter::SetPlayerAnswer(PermissionStatus::RequestPending);
  struct Host : Component {};
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  host->StartCoroutine(LocalNotificationService::RequestNotificationPermission());
  harness->StepSeconds(30);
  EXPECT_EQ(NotificationCenter::PermissionRequestCount(), 1);
  EXPECT_EQ(LocalNotificationService::PermissionStatus, PermissionStatus::NotRequested);

  // Thirty seconds of stepping left the status unchanged with a single request made; once the
  // answer changes, one frame is enough for the waiting coroutine to store it.
  NotificationCenter::SetPlayerAnswer(PermissionStatus::Denied);
  harness->Step();
  EXPECT_EQ(LocalNotificationService::PermissionStatus, PermissionStatus::Denied);
}
}  // namespace
