#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/UserCompletedLevelNumberTable.h"
#include "game/persistence/UserDBFile.h"
#include "game/persistence/UserDeviceTable.h"
#include "game/persistence/UserLevelDataTable.h"
#include "game/persistence/UserMetaDataTable.h"
#include "game/persistence/UserTable.h"

class Component;

// Owns the user database for the run. Loading is spread over frames: the file opens and the
// device table loads in the first frame, the other four tables one per frame, then each table
// gets its completion call, one per frame, and WasInited rises in the eleventh frame. The tables
// stay here for the rest of the run, and every other subsystem reaches the user data through them.
class UserDBManager {
 public:
  static constexpr const char* UserDBFilename = "user.db";

  // The first call starts loading on the component (its first step in this frame); later calls
  // do nothing.
  static void Init(Component* inInitScript);
  static bool WasInited() { return _wasInited; }
  static void OnTableLoaded(const WriteableDBTable2& loadedTable);
  // Refreshes the last good copy of the file, after each completed level, so that a file found
  // damaged later loses at most the level in progress.
  static void KeepGoodCopy();
  // Gives saves that failed one last try, then closes the file. The tables stay in memory with
  // their closed connection, so later saves write nothing.
  static void Shutdown();

  static inline std::unique_ptr<SQLiteDB2> database;
  static inline std::vector<WriteableDBTable2*> initedTables;
  static inline std::unique_ptr<UserDeviceTable> userDevice;
  static inline std::unique_ptr<UserTable> user;
  static inline std::unique_ptr<UserLevelDataTable> userLevelData;
  static inline std::unique_ptr<UserCompletedLevelNumberTable> userCompletedLevelNumberTable;
  static inline std::unique_ptr<UserMetaDataTable> userMetaData;

 private:
  static constexpr int _loadingTableTotalCount = 5;

  static Routine Loading();
  static void LoadTable(int index);
  // Takes the tables of a file that broke while loading out of service. They and their closed
  // connection live on to the end of the run, since a caller may still hold one of their records.
  static void RetireTables();
  // The run ends with the engine: close the file and start the next run from scratch.
  static void EndOfRun();

  static inline std::unique_ptr<UserDBFile> file;
  static inline std::vector<std::unique_ptr<WriteableDBTable2>> retiredTables;
  static inline std::vector<std::unique_ptr<SQLiteDB2>> retiredConnections;
  static inline bool _wasInit = false;
  static inline bool _wasInited = false;
  static inline bool _wasOpened = false;
  static inline bool _isCheckChangeData = false;
};
