/*
 * Brings the user database up in a coroutine and takes it down when the engine resets. Loading
 * opens the file and loads the tables by index, and an exception in that loop retires what was
 * loaded and starts again at index 0 on the next source. The static pointers are shared with the
 * rest of the game and are complete only once WasInited is true. EndOfRun closes the file and
 * clears them, so that a later Init can load again.
 */
#include "game/persistence/UserDBManager.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/text/Format.h"
#include "game/persistence/SaveRetry.h"

namespace {
std::string CurrentDeviceId() {
  if (!UserDBManager::userDevice) return "";
  return UserDBManager::userDevice->Current().deviceId.value_or("");
}

// A null pointer is skipped: when loading breaks at index 2, only the device and user tables exist
// to be moved. The move leaves the static pointer null.
template <class Table>
void Retire(std::unique_ptr<Table>& table, std::vector<std::unique_ptr<WriteableDBTable2>>& into) {
  if (table) into.push_back(std::move(table));
}
}  // namespace

void UserDBManager::Init(Component* inInitScript) {
  if (_wasInit) return;
  // Unlike _wasInit, this flag outlives EndOfRun, so a second run does not add the same hook
  // again.
  static bool endOfRunHooked = false;
  if (!endOfRunHooked) {
    Engine::AddResetHook(&UserDBManager::EndOfRun);
    endOfRunHooked = true;
  }
  _wasInit = true;
  inInitScript->StartCoroutine(Loading());
}

Routine UserDBManager::Loading() {
  database = std::make_unique<SQLiteDB2>();
  file = std::make_unique<UserDBFile>(std::filesystem::path(Application::persistentDataPath()) /
                                      UserDBFilename);
  // With nothing opened the coroutine ends here and WasInited stays false.
  if (!file->Open(*database)) co_return;
  _wasOpened = true;

  // The index advances only after a successful load. A failure at index 3 goes back to 0, because
  // tables 0 to 2 were built on the connection that is being replaced.
  for (int index = 0; index < _loadingTableTotalCount;) {
    try {
      LoadTable(index);
    } catch (const std::exception& error) {
      // A file that breaks while loading would leave the game waiting forever: it is dealt with
      // as its error says, and loading starts again from the next source in this same frame.
      RetireTables();
      auto failed = std::move(database);
      database = std::make_unique<SQLiteDB2>();
      const bool reopened = file->Reject(*failed, error, *database);
      retiredConnections.push_back(std::move(failed));
      if (!reopened) {
        _wasOpened = false;
        co_return;
      }
      index = 0;
      continue;
    }
    ++index;
    co_await WaitFrame{};
  }

  if (static_cast<int>(initedTables.size()) != _loadingTableTotalCount) {
    Debug::LogError("Error table count after load");
  }
  for (WriteableDBTable2* table : initedTables) {
    table->OnLoadComplete();
    co_await WaitFrame{};
  }
  _wasInited = true;
  // Any table that reported an abuse change marks the user record, which is saved before the good
  // copy is taken below.
  if (_isCheckChangeData) {
    UserRecord& current = user->Current();
    if (!current.isLocalBan) {
      current.isLocalBan = true;
      current.Save();
    }
  }
  KeepGoodCopy();
}

void UserDBManager::KeepGoodCopy() {
  // Before the user table is loaded, or after Shutdown has cleared _wasOpened, there is nothing to
  // copy.
  if (!file || !database || !_wasOpened || !user) return;
  const UserRecord& current = user->Current();
  file->KeepGoodCopy(*database,
                     {current.levelCompleteCount.GetValue(), current.currentLevel.GetValue()});
}

void UserDBManager::LoadTable(int index) {
  SQLiteDB2& db = *database;
  WriteableDBTable2* loaded = nullptr;
  switch (index) {
    case 0:
      // The device table comes first: the other tables' hash rows mix in its device id.
      userDevice = WriteableDBTable2::Load<UserDeviceTable>(db);
      loaded = userDevice.get();
      break;
    case 1:
      user = WriteableDBTable2::Load<UserTable>(db, &CurrentDeviceId);
      loaded = user.get();
      break;
    case 2:
      userLevelData = WriteableDBTable2::Load<UserLevelDataTable>(db, &CurrentDeviceId, *user);
      loaded = userLevelData.get();
      break;
    case 3:
      userCompletedLevelNumberTable =
          WriteableDBTable2::Load<UserCompletedLevelNumberTable>(db, &CurrentDeviceId);
      loaded = userCompletedLevelNumberTable.get();
      break;
    // Index 4 lands here, so a sixth table needs its own case as well as a higher
    // _loadingTableTotalCount.
    default:
      userMetaData = WriteableDBTable2::Load<UserMetaDataTable>(db, &CurrentDeviceId);
      loaded = userMetaData.get();
      break;
  }
  // A value the file no longer holds in a usable form comes back from the last good copy.
  loaded->TakeBadValuesFrom([](const std::string& table, int id, const std::string& column) {
    return file->GoodCopyValue(table, id, column);
  });
  // The counters are settled after bad values have been replaced, so they start from the restored
  // ones.
  if (loaded == user.get()) user->SettleCounters();
  initedTables.push_back(loaded);
  OnTableLoaded(*loaded);
}

void UserDBManager::OnTableLoaded(const WriteableDBTable2& loadedTable) {
  if (loadedTable.WasAbuseChange()) _isCheckChangeData = true;
}

void UserDBManager::RetireTables() {
  initedTables.clear();
  Retire(userMetaData, retiredTables);
  Retire(userCompletedLevelNumberTable, retiredTables);
  Retire(userLevelData, retiredTables);
  Retire(user, retiredTables);
  Retire(userDevice, retiredTables);
  // A mark raised by the rejected source must not carry over to the next one.
  _isCheckChangeData = false;
}

void UserDBManager::Shutdown() {
  if (!database || !_wasOpened) return;
  // Clearing the flag first makes a second call, such as the one from EndOfRun, do nothing.
  _wasOpened = false;
  // The last chance for saves that a full disk or an I/O error held back.
  if (const int waiting = SaveRetry::RetryWaiting(*database); waiting > 0) {
    Debug::LogError(
        Format("DB: {0} changed records could not be saved before the file closed; "
               "they are lost",
               waiting));
  }
  database->Close();
}

void UserDBManager::EndOfRun() {
  Shutdown();
  // Tables go before the connections they were built on, and the level table before the user table
  // it refers to.
  initedTables.clear();
  userMetaData.reset();
  userCompletedLevelNumberTable.reset();
  userLevelData.reset();
  user.reset();
  userDevice.reset();
  retiredTables.clear();
  retiredConnections.clear();
  database.reset();
  file.reset();
  _wasInit = false;
  _wasInited = false;
  _isCheckChangeData = false;
}
