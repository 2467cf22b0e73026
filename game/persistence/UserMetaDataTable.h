#pragma once
#include "game/persistence/RecordTable.h"
#include "game/persistence/UserMetaDataRecord.h"

// "UserMetaDataTable": which layers of the current meta area are bought, by layer index.
class UserMetaDataTable : public RecordTable<UserMetaDataRecord> {
 public:
  UserMetaDataTable(SQLiteDB2& database, DeviceIdSource deviceId);

  // The record of the layer index; made not done and saved when missing.
  UserMetaDataRecord& GetMetaData(int id);
  void SaveMetaData(int id, bool isDone);
  void RestartMetaData(int id);

 private:
  UserMetaDataRecord* Find(int id) const;
};
