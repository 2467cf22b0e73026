#include "game/gameplay/PostQuitLevelFinishSender.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Math.h"
#include "game/gameplay/GameController.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/YandexMetricaProvider.h"

void PostQuitLevelFinishSender::OnApplicationPause(bool pause) {
  // The menu, the coming-soon modal and the time after a win never store a marker.
  if (isEventBlocked || !gameController || gameController->State() != GameStates::InGame) return;
  if (!pause) {
    ClearEvent();
    return;
  }
  if (gameController->LevelID() != 0) TrySaveQuitLevelData();
}

void PostQuitLevelFinishSender::TrySaveQuitLevelData() {
  // One marker at a time: the data of the first pause stays.
  if (PlayerPrefs::HasKey(LevelFinishEventKey)) return;
  if (!UserDBManager::userLevelData || !UserDBManager::user) return;
  const LevelCompleteData data = gameController->CreateLevelData();
  UserDBManager::userLevelData->SaveLevelData(
      data.id, {.time = data.time, .spentLifes = data.spentLifes, .progress = 0});
  UserDBManager::user->Current().Save();
  PlayerPrefs::SetString(LevelFinishEventKey, LevelFinishEventValue);
  // The app may be killed in the background without another word: the marker is written now.
  PlayerPrefs::Save();
}

void PostQuitLevelFinishSender::TrySendLevelFinishEventAtStart(int levelIndex, int levelID) {
  if (_isTriedToSendEvent) return;
  _isTriedToSendEvent = true;
  StartCoroutine(SendEvent(levelIndex, levelID));
}

Routine PostQuitLevelFinishSender::SendEvent(int levelIndex, int levelID) {
  while (!YandexMetricaProvider::Activated) co_await WaitFrame{};
  if (!PlayerPrefs::HasKey(LevelFinishEventKey)) co_return;
  const LevelCompleteData data = UserDBManager::userLevelData->GetLevelData(levelID);
  const UserRecord& user = UserDBManager::user->Current();
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->LevelFinish(levelIndex, data.id, user.levelCount, "game_closed",
                           static_cast<int>(Math::Round(data.time)), data.spentLifes, data.hints,
                           data.error, data.restarts, data.extraTimes, 0, user.isRandomChoosenLvl);
  }
  ClearEvent();
}

void PostQuitLevelFinishSender::ClearEvent() {
  if (!PlayerPrefs::HasKey(LevelFinishEventKey)) return;
  PlayerPrefs::DeleteKey(LevelFinishEventKey);
  PlayerPrefs::Save();
}
