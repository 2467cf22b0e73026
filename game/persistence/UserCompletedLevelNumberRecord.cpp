/*
 * Pairs the record's two members with their field names in a static list built on first call.
 */
#include "game/persistence/UserCompletedLevelNumberRecord.h"

const std::vector<DBField>& UserCompletedLevelNumberRecord::Fields() {
  static const std::vector<DBField> fields = {
      DBField("Lvl Number", &UserCompletedLevelNumberRecord::lvlNumber),
      DBField("Lvl Is Completed", &UserCompletedLevelNumberRecord::isCompleted),
  };
  return fields;
}
