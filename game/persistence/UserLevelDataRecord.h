#pragma once
#include <vector>

#include "game/persistence/DBField.h"
#include "game/persistence/LevelCompleteData.h"
#include "game/persistence/LevelCountingData.h"
#include "game/persistence/WriteableDBRecord.h"

// One level's results; the record id is the level id.
class UserLevelDataRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;
  static const std::vector<DBField>& Fields();

  LevelCompleteData ToLevelData() const;
  LevelCountingData ToCountingData() const;

  float time = 0;
  int spentLifes = 0;
  int hints = 0;
  int error = 0;
  int restarts = 0;
  int extraTimes = 0;
  // 1 once the level has been completed; otherwise the latest progress given.
  int progress = 0;
};
