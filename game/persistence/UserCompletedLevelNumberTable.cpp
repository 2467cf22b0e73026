/*
 * Stores completed flags by level number, making a record on the first set and saving on each one;
 * reads look up the record.
 */
#include "game/persistence/UserCompletedLevelNumberTable.h"

UserCompletedLevelNumberTable::UserCompletedLevelNumberTable(SQLiteDB2& database,
                                                             DeviceIdSource deviceId)
    : RecordTable(database, "UserCompletedLevelNumber", true, std::move(deviceId)) {}

void UserCompletedLevelNumberTable::SetCompletedLevelNumber(int levelNumber, bool isCompleted) {
  UserCompletedLevelNumberRecord* record = GetObjectById(levelNumber);
  // A missing record is made under the level number as its id, so later calls find it again.
  if (!record) record = &MakeNewObject(levelNumber);
  record->lvlNumber = levelNumber;
  record->isCompleted = isCompleted;
  record->Save();
}

bool UserCompletedLevelNumberTable::GeIsCompletedOfLevelNumber(int levelNumber) const {
  const UserCompletedLevelNumberRecord* record = GetObjectById(levelNumber);
  return record && record->isCompleted;
}
