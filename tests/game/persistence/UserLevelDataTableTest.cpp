/*
 * Checks how the results of a level add up in its record and when a completion raises the user's
 * completed count. Each test starts on a freshly loaded database and passes SaveLevelData just the
 * values it is about. It then reads back through the table, or from the file once the run has
 * ended. Level ids are taken from the level order because the position there, not the id, decides
 * whether the count rises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/GameSettings.h"
#include "game/persistence/IntegrityRows.h"
#include "game/persistence/UserDBTestSupport.h"
#include "game/persistence/UserLevelDataTable.h"

namespace {
using Texts = std::vector<std::string>;

class UserLevelDataTableTest : public UserDBRunTest {
 protected:
  // The base call comes first because it sets the data folder that the run then opens.
  void SetUp() override {
    UserDBRunTest::SetUp();
    StartRunAndLoad();
  }

  UserLevelDataTable& levels() { return *UserDBManager::userLevelData; }
  UserRecord& user() { return UserDBManager::user->Current(); }
  // The level id at a position of the level order.
  static int LevelAtIndex(int index) { return GameSettings::Instance()->levelsOrder.at(index); }
};

TEST_F(UserLevelDataTableTest, AFirstResultMakesTheRecordWritesEveryColumnAndRecounts) {
  const int level = LevelAtIndex(5);
  levels().SaveLevelData(level, {.hints = 1});
  // Copied while the run is alive, since the hash below is worked out after EndRun.
  const std::string device = *UserDBManager::userDevice->Current().deviceId;
  EndRun();
  RawFile raw(DbPath());
  EXPECT_EQ(raw.FieldsOf("UserLevelDataTable", level),
            (Texts{"error", "extraTimes", "hints", "id", "lifes", "progress", "restarts", "time"}));
  EXPECT_EQ(raw.Value("UserLevelDataTable", level, "id"), std::to_string(level));
  EXPECT_EQ(raw.Value("UserLevelDataTable", level, "hints"), "1");
  // Rows at id 0 describe the table, not a level. The hash covers the record count, the table name
  // and the device id, so one record gives "1UserLevelDataTable" plus the device.
  EXPECT_EQ(raw.Value("UserLevelDataTable", 0, "rc"),
            IntegrityRows::GetHash("1UserLevelDataTable" + device));
}

TEST_F(UserLevelDataTableTest, OnlyAFirstCompletionReachedInOrderRaisesTheCompletedCount) {
  struct Case {
    std::string name;
    int level;
    int expected;
  };
  // A count of 4 means positions 0 to 3 are done and position 4 is next. Completing position 4
  // gives 5, while position 2 is already covered and 9999 has no position, so both stay at 4.
  const Case cases[] = {
      {"at the count's position", LevelAtIndex(4), 5},
      {"before the count's position", LevelAtIndex(2), 4},
      {"not in the level order", 9999, 4},
  };
  for (const auto& c : cases) {
    // Set back before each case so that the raise of one does not shift the position the next one
    // needs.
    user().levelCompleteCount = SafeInt(4);
    user().Save();
    levels().SaveLevelData(c.level, {.progress = 1});
    EXPECT_EQ(user().levelCompleteCount.GetValue(), c.expected) << c.name;
  }
  EndRun();
  EXPECT_EQ(RawFile(DbPath()).Value("User", 1, "levelCompleteCount"), "4")
      << "the raised count was saved, and the later cases set it back";
}

TEST_F(UserLevelDataTableTest, ASecondCompletionCountsOnceTakesTheNewTimeAndKeepsTheCompletion) {
  const int level = LevelAtIndex(0);
  // Position 0 meets a count of 0, so this call raises it to 1. The next call finds the level
  // already completed and leaves the count alone.
  levels().SaveLevelData(level, {.time = 12.5f, .progress = 1});
  levels().SaveLevelData(level, {.time = 8.25f, .progress = 1});
  levels().SaveLevelData(level, {.progress = 0});
  EXPECT_EQ(user().levelCompleteCount.GetValue(), 1);
  LevelCompleteData data = levels().GetLevelData(level);
  EXPECT_EQ(data.id, level);
  EXPECT_EQ(data.time, 8.25f) << "assigned, not added";
  EXPECT_EQ(data.progress, 1) << "a lower progress never clears a completion";
}

TEST_F(UserLevelDataTableTest, CountersAddUpOverCallsAndSurviveARestart) {
  const int level = LevelAtIndex(1);
  levels().SaveLevelData(level, {.hints = 1});
  levels().SaveLevelData(level, {.hints = 1});
  // Values left out of a call add nothing: the errors come from this call and the next, 1 + 1 = 2.
  levels().SaveLevelData(level, {.spentLifes = 1, .errors = 1});
  levels().SaveLevelData(level, {.spentLifes = 2, .errors = 1});
  levels().SaveLevelData(level, {.time = 30.0f, .spentLifes = 2, .progress = 1});
  levels().SaveLevelData(level, {.restarts = 1});
  levels().SaveLevelData(level, {.extraTimes = 1});
  EndRun();
  StartRunAndLoad();
  LevelCompleteData data = levels().GetLevelData(level);
  EXPECT_EQ(data.hints, 2);
  EXPECT_EQ(data.spentLifes, 5) << "1, then 2, then the final 2 added";
  EXPECT_EQ(data.error, 2);
  EXPECT_EQ(data.restarts, 1);
  EXPECT_EQ(data.extraTimes, 1);
  EXPECT_EQ(data.time, 30.0f);
  EXPECT_EQ(data.progress, 1);
  LevelCountingData counting = levels().GetLevelCountingData(level);
  EXPECT_EQ(counting.hints, 2);
  EXPECT_EQ(counting.error, 2);
  EXPECT_EQ(levels().GetCompletedLevelsCount(), 1);
}

TEST_F(UserLevelDataTableTest, ALevelWithoutARecordReadsAsZeros) {
  LevelCompleteData data = levels().GetLevelData(LevelAtIndex(3));
  // An id of 0 is how a caller can tell a level without a record from one with zero results.
  EXPECT_EQ(data.id, 0);
  EXPECT_EQ(data.time, 0.0f);
  EXPECT_EQ(data.progress, 0);
  EXPECT_EQ(levels().GetLevelCountingData(LevelAtIndex(3)).hints, 0);
  levels().SaveLevelData(LevelAtIndex(3), {.hints = 1});
  EXPECT_EQ(levels().GetLevelData(LevelAtIndex(3)).hints, 1);
  // The record now exists, but its progress is still 0, so it is not counted as completed.
  EXPECT_EQ(levels().GetCompletedLevelsCount(), 0);
}
}  // namespace
