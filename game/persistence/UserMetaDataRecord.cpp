/*
 * Lists the record's single stored field, IsDone, saved as "isDone".
 */
#include "game/persistence/UserMetaDataRecord.h"

const std::vector<DBField>& UserMetaDataRecord::Fields() {
  static const std::vector<DBField> fields = {
      DBField("isDone", &UserMetaDataRecord::IsDone),
  };
  return fields;
}
