/*
 * Binds one level's results to their stored names and packs them into the value objects that
 * callers receive.
 */
#include "game/persistence/UserLevelDataRecord.h"

const std::vector<DBField>& UserLevelDataRecord::Fields() {
  // The strings are the stored names, and "lifes" and "error" differ from the wording used
  // elsewhere: members can be renamed freely, strings cannot without losing touch with existing
  // files.
  static const std::vector<DBField> fields = {
      DBField("time", &UserLevelDataRecord::time),
      DBField("lifes", &UserLevelDataRecord::spentLifes),
      DBField("hints", &UserLevelDataRecord::hints),
      DBField("error", &UserLevelDataRecord::error),
      DBField("restarts", &UserLevelDataRecord::restarts),
      DBField("extraTimes", &UserLevelDataRecord::extraTimes),
      DBField("progress", &UserLevelDataRecord::progress),
  };
  return fields;
}

LevelCompleteData UserLevelDataRecord::ToLevelData() const {
  return LevelCompleteData(id, time, spentLifes, ToCountingData(), progress);
}

LevelCountingData UserLevelDataRecord::ToCountingData() const {
  return LevelCountingData(hints, error, restarts, extraTimes);
}
