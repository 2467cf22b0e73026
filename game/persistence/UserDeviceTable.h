#pragma once
#include "game/persistence/RecordTable.h"
#include "game/persistence/UserDeviceRecord.h"

// "UserDevice": the one record holding the device id of the installation that made the file.
class UserDeviceTable : public RecordTable<UserDeviceRecord> {
 public:
  explicit UserDeviceTable(SQLiteDB2& database);

  // The table's record (OnlyRecord), made with the device's identifier and saved when the table
  // has none.
  UserDeviceRecord& Current();

 protected:
  void OnLoadDataFromDiskComplete(bool reinit) override;

 private:
  UserDeviceRecord* _current = nullptr;
};
