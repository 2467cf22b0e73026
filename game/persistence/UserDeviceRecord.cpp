/*
 * Lists the record's single stored field, built on the first call.
 */
#include "game/persistence/UserDeviceRecord.h"

const std::vector<DBField>& UserDeviceRecord::Fields() {
  static const std::vector<DBField> fields = {
      DBField("deviceId", &UserDeviceRecord::deviceId),
  };
  return fields;
}
