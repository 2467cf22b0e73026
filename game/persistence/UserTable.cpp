/*
 * Finds or makes the player's record and gives it its starting values. The load ends in
 * OnLoadDataFromDiskComplete, which gets the record through Current() and fills in the first-run
 * values once. SettleCounters belongs later, after bad values have been taken from the good copy.
 */
#include "game/persistence/UserTable.h"

#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "game/foundation/GameSettings.h"

namespace {
int StartHints() {
  // Without the settings asset (already logged by its loader) the code default applies.
  auto settings = GameSettings::Instance();
  return settings ? settings->gameParametres.startHints : GameParametres().startHints;
}
}  // namespace

UserTable::UserTable(SQLiteDB2& database, DeviceIdSource deviceId)
    : RecordTable(database, "User", true, std::move(deviceId)) {}

UserRecord& UserTable::Current() {
  // The cached pointer survives later additions, as the table holds each record by unique_ptr.
  if (_currentUser) return *_currentUser;
  _currentUser = OnlyRecord();
  if (!_currentUser) {
    _currentUser = &MakeNewObject();
    _currentUser->tableCreateTime = DateTime::Now();
    _currentUser->isLocalBan = false;
    _currentUser->Save();
  }
  return *_currentUser;
}

void UserTable::OnLoadDataFromDiskComplete(bool /*reinit*/) {
  UserRecord& user = Current();
  if (user.firstInitDone) return;
  // Saved in one transaction with the values below, so the file cannot hold the flag without them.
  user.firstInitDone = true;
  user.firstInitVersion = Application::version();
  user.isSound = true;
  user.isVibration = true;
  user.isMusic = true;
  user.language = ToString(Application::systemLanguage());
  user.isMenuTutorialComplete = false;
  user.isMenuTutorialStarted = false;
  user.currentLevel = SafeInt(1);
  user.hintsCount = SafeInt(StartHints());
  user.Save();
}

void UserTable::SettleCounters() {
  UserRecord& user = Current();
  bool changed = false;
  if (user.currentLevel.GetValue() < 1) {
    Debug::LogWarning("DB: the user record's currentLevel " + user.currentLevel.ToString() +
                      " is below 1; the player goes on at level 1");
    user.currentLevel = SafeInt(1);
    changed = true;
  }
  // Asks how the column loaded, not what it holds, so a player who has spent every hint keeps a
  // stored 0. The answer stays true after this repair: a second call in the same run would reset
  // the count again.
  if (KeptDefault(user.id, "hintsCount")) {
    Debug::LogWarning("DB: the user record's hintsCount has no usable value; it starts again at " +
                      std::to_string(StartHints()));
    user.hintsCount = SafeInt(StartHints());
    changed = true;
  }
  if (changed) user.Save();
}
