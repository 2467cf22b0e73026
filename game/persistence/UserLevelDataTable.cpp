/*
 * Merges play results into per-level records and answers queries from them. A first completion
 * also raises the user table's count, so SaveLevelData can save two records: the user's first,
 * then the level's.
 */
#include "game/persistence/UserLevelDataTable.h"

#include <algorithm>

#include "game/foundation/GameSettings.h"
#include "game/persistence/UserTable.h"

namespace {
constexpr int kCompleted = 1;
}

UserLevelDataTable::UserLevelDataTable(SQLiteDB2& database, DeviceIdSource deviceId,
                                       UserTable& userTable)
    : RecordTable(database, "UserLevelDataTable", true, std::move(deviceId)),
      _userTable(userTable) {}

void UserLevelDataTable::SaveLevelData(int levelID, const LevelDataChange& change) {
  UserLevelDataRecord* record = GetObjectById(levelID);
  if (!record) record = &MakeNewObject(levelID);
  // Taken before the merge, since it decides both whether the count may rise and whether progress
  // may still change.
  const bool wasCompleted = record->progress == kCompleted;

  if (change.progress == kCompleted && !wasCompleted) {
    // Only a level reached in order counts: a replay or a level before the count does not.
    UserRecord& user = _userTable.Current();
    auto settings = GameSettings::Instance();
    const int orderIndex = settings ? settings->GetIndexByLevelID(levelID) : -1;
    // With a count of 5, index 5 raises it to 6 while index 4 leaves it alone. Without settings
    // the index is -1, which stays below any count from 0 up.
    if (orderIndex >= user.levelCompleteCount.GetValue()) {
      user.levelCompleteCount = SafeInt(user.levelCompleteCount.GetValue() + 1);
      user.Save();
    }
  }
  if (change.time) record->time = *change.time;
  record->spentLifes += change.spentLifes;
  record->hints += change.hints;
  record->error += change.errors;
  record->restarts += change.restarts;
  record->extraTimes += change.extraTimes;
  // A completed level keeps its progress of 1 even when a replay reports 0, though its counters
  // still grow.
  if (!wasCompleted && change.progress) record->progress = *change.progress;
  record->Save();
}

LevelCompleteData UserLevelDataTable::GetLevelData(int levelNumber) const {
  const UserLevelDataRecord* record = GetObjectById(levelNumber);
  return record ? record->ToLevelData() : LevelCompleteData();
}

LevelCountingData UserLevelDataTable::GetLevelCountingData(int levelNumber) const {
  const UserLevelDataRecord* record = GetObjectById(levelNumber);
  return record ? record->ToCountingData() : LevelCountingData();
}

int UserLevelDataTable::GetCompletedLevelsCount() const {
  // Counted from the records, so a level finished out of order is included here but not in
  // levelCompleteCount.
  auto all = Records();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [](const UserLevelDataRecord* r) {
    return r->progress == kCompleted;
  }));
}
