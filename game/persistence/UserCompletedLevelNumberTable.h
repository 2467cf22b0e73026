#pragma once
#include "game/persistence/RecordTable.h"
#include "game/persistence/UserCompletedLevelNumberRecord.h"

// "UserCompletedLevelNumber": one completed flag per level number.
class UserCompletedLevelNumberTable : public RecordTable<UserCompletedLevelNumberRecord> {
 public:
  UserCompletedLevelNumberTable(SQLiteDB2& database, DeviceIdSource deviceId);

  // Takes or makes the record of the level number, sets it and saves it.
  void SetCompletedLevelNumber(int levelNumber, bool isCompleted);
  // False when the level number has no record.
  bool GeIsCompletedOfLevelNumber(int levelNumber) const;
};
