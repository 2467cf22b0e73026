/*
 * Keeps one done flag per layer. Callers pass the layer index, and the shift by one happens here:
 * layer 0 is record 1.
 */
#include "game/persistence/UserMetaDataTable.h"

UserMetaDataTable::UserMetaDataTable(SQLiteDB2& database, DeviceIdSource deviceId)
    : RecordTable(database, "UserMetaDataTable", true, std::move(deviceId)) {}

UserMetaDataRecord* UserMetaDataTable::Find(int id) const { return GetObjectById(id + 1); }

// Asking for a layer with no record creates and saves one, so this getter can write.
UserMetaDataRecord& UserMetaDataTable::GetMetaData(int id) {
  if (UserMetaDataRecord* record = Find(id)) return *record;
  UserMetaDataRecord& record = MakeNewObject(id + 1);
  record.Save();
  return record;
}

void UserMetaDataTable::SaveMetaData(int id, bool isDone) {
  UserMetaDataRecord* record = Find(id);
  if (!record) record = &MakeNewObject(id + 1);
  record->IsDone = isDone;
  record->Save();
}

// The record is kept with its flag cleared, or made if missing.
void UserMetaDataTable::RestartMetaData(int id) { SaveMetaData(id, false); }
