#include "game/persistence/UserTable.h"

#include "engine/device/Application.h"
#include "game/foundation/GameSettings.h"

UserTable::UserTable(SQLiteDB2& database, DeviceIdSource deviceId)
    : RecordTable(database, "User", true, std::move(deviceId)) {}

UserRecord& UserTable::Current() {
  if (_currentUser) return *_currentUser;
  _currentUser = GetObjectById(1);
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
  user.firstInitDone = true;
  user.firstInitVersion = Application::version();
  user.isSound = true;
  user.isVibration = true;
  user.isMusic = true;
  user.language = ToString(Application::systemLanguage());
  user.isMenuTutorialComplete = false;
  user.isMenuTutorialStarted = false;
  user.currentLevel = SafeInt(1);
  // Without the settings asset (already logged by its loader) the code default applies.
  auto settings = GameSettings::Instance();
  user.hintsCount =
      SafeInt(settings ? settings->gameParametres.startHints : GameParametres().startHints);
  user.Save();
}
