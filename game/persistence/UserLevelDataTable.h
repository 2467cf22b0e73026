#pragma once
#include <optional>

#include "game/persistence/LevelCompleteData.h"
#include "game/persistence/LevelCountingData.h"
#include "game/persistence/RecordTable.h"
#include "game/persistence/UserLevelDataRecord.h"

class UserTable;

// What one call of SaveLevelData adds to a level's results: the counters are added to the
// stored ones, a time replaces the stored one, and a progress applies until the level is complete.
struct LevelDataChange {
  std::optional<float> time = std::nullopt;
  int spentLifes = 0;
  int hints = 0;
  int errors = 0;
  int restarts = 0;
  int extraTimes = 0;
  std::optional<int> progress = std::nullopt;
};

// "UserLevelDataTable": one record of results per level id.
class UserLevelDataTable : public RecordTable<UserLevelDataRecord> {
 public:
  // The user table holds the count of levels completed in order, which a first completion raises.
  UserLevelDataTable(SQLiteDB2& database, DeviceIdSource deviceId, UserTable& userTable);

  // Merges the change into the level's record, made when missing, and saves it.
  void SaveLevelData(int levelID, const LevelDataChange& change);
  // Copies; all zero (id 0) when the level has no record.
  LevelCompleteData GetLevelData(int levelNumber) const;
  LevelCountingData GetLevelCountingData(int levelNumber) const;
  // Levels completed at least once, in any order.
  int GetCompletedLevelsCount() const;

 private:
  UserTable& _userTable;
};
