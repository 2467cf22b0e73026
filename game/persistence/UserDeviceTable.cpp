/*
 * Serves the single device record, cached in _current after the first lookup.
 */
#include "game/persistence/UserDeviceTable.h"

#include "engine/device/SystemInfo.h"

UserDeviceTable::UserDeviceTable(SQLiteDB2& database)
    : RecordTable(database, "UserDevice", false, {}) {}

UserDeviceRecord& UserDeviceTable::Current() {
  if (_current) return *_current;
  _current = OnlyRecord();
  if (!_current) {
    _current = &MakeNewObject();
    _current->deviceId = SystemInfo::deviceUniqueIdentifier();
    _current->Save();
  }
  return *_current;
}

void UserDeviceTable::OnLoadDataFromDiskComplete(bool /*reinit*/) {
  UserDeviceRecord& current = Current();
  // Covers a stored record whose id is missing or empty; one that already has an id is not saved
  // again.
  if (!current.deviceId || current.deviceId->empty()) {
    current.deviceId = SystemInfo::deviceUniqueIdentifier();
    current.Save();
  }
}
