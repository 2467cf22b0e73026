#pragma once
#include "game/persistence/RecordTable.h"
#include "game/persistence/UserRecord.h"

// "User": the player's record, protected by hash rows and the table hash.
class UserTable : public RecordTable<UserRecord> {
 public:
  UserTable(SQLiteDB2& database, DeviceIdSource deviceId);

  // The table's record (OnlyRecord); when it has none, a new record stamped with its creation
  // time and saved.
  UserRecord& Current();
  // After the load and any values taken from the good copy: a position below 1, or a counter
  // that still holds no usable value, takes its first-run value, so that the player never sees
  // "Level 0"; saved when anything changed.
  void SettleCounters();

 protected:
  // The first-run defaults, applied once per file.
  void OnLoadDataFromDiskComplete(bool reinit) override;

 private:
  UserRecord* _currentUser = nullptr;
};
