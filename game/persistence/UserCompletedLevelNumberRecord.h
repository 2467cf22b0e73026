#pragma once
#include <vector>

#include "game/persistence/DBField.h"
#include "game/persistence/WriteableDBRecord.h"

// Whether a level number has been completed; the record id is the level number.
class UserCompletedLevelNumberRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;
  static const std::vector<DBField>& Fields();

  int lvlNumber = 0;
  bool isCompleted = false;
};
