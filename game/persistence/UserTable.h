#pragma once
#include "game/persistence/RecordTable.h"
#include "game/persistence/UserRecord.h"

// "User": the player's record, protected by hash rows and the table hash.
class UserTable : public RecordTable<UserRecord> {
 public:
  UserTable(SQLiteDB2& database, DeviceIdSource deviceId);

  // Record 1; when the table has none, a new record stamped with its creation time and saved.
  UserRecord& Current();

 protected:
  // The first-run defaults, applied once per file.
  void OnLoadDataFromDiskComplete(bool reinit) override;

 private:
  UserRecord* _currentUser = nullptr;
};
