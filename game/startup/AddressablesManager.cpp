#include "game/startup/AddressablesManager.h"

#include <algorithm>

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/LevelTemplate.h"

AddressablesManager* AddressablesManager::Instance() {
  if (!_Instance) _Instance = FindObjectOfType<AddressablesManager>(true);
  return _Instance.get();
}

const LevelPackCatalogue& AddressablesManager::Catalogue() {
  if (!_catalogue) _catalogue.emplace(Configuration::GetString("content.packsFolder"));
  return *_catalogue;
}

const std::vector<std::string>& AddressablesManager::GetCurrentLevelsToLoad() {
  loadLevelsList.clear();
  const auto settings = GameSettings::Instance();
  if (!settings || !UserDBManager::user) return loadLevelsList;
  const auto& order = settings->levelsOrder;
  currentLvlvIndexInList = UserDBManager::user->Current().currentLevel.GetValue() - 1;
  for (int i = 0; i < settings->serverParametres.levelsInPackCount; ++i) {
    const int p = currentLvlvIndexInList + i;
    // As published: a position counts only when its number is also one of the table's ids.
    if (p < 0 || p >= static_cast<int>(order.size())) continue;
    if (std::find(order.begin(), order.end(), p) == order.end()) continue;
    loadLevelsList.push_back(levelfile::LevelKey(order[static_cast<size_t>(p)]));
  }
  return loadLevelsList;
}

std::vector<std::filesystem::path> AddressablesManager::PacksOf(
    const std::vector<std::string>& keysList) {
  std::vector<std::filesystem::path> packs;
  for (const auto& key : keysList) {
    const auto* level = Catalogue().Find(key);
    if (level && std::find(packs.begin(), packs.end(), level->folder) == packs.end()) {
      packs.push_back(level->folder);
    }
  }
  return packs;
}

std::uintmax_t AddressablesManager::DownloadSize(const std::vector<std::string>& keysList) {
  std::uintmax_t size = 0;
  for (const auto& pack : PacksOf(keysList)) {
    if (_packsIn.count(pack)) continue;
    for (const auto* level : Catalogue().LevelsOfPack(pack)) size += level->size;
  }
  return size;
}

Routine AddressablesManager::LoadLevelsFromServer(bool listenEvents) {
  const std::vector<std::string> keysList = GetCurrentLevelsToLoad();
  if (keysList.empty()) co_return;
  if (DownloadSize(keysList) > 0) {
    co_await DownloadAssets(keysList, listenEvents);
  } else if (listenEvents) {
    NothingtToLoad.Invoke(true);
  }
}

Routine AddressablesManager::DownloadAssets(std::vector<std::string> keysList, bool listenEvents) {
  if (listenEvents) LoadStartEvent.Invoke(false);
  bool succeeded = true;
  for (const auto& pack : PacksOf(keysList)) {
    if (_packsIn.count(pack)) continue;
    bool packSound = true;
    for (const auto* level : Catalogue().LevelsOfPack(pack)) {
      packSound = LevelPackCatalogue::Verify(*level) && packSound;
    }
    if (packSound) _packsIn.insert(pack);
    succeeded = succeeded && packSound;
  }
  if (listenEvents) {
    LoadProgressEvent.Invoke(1.0f);
    LoadEndEvent.Invoke(succeeded);
  }
  if (succeeded) {
    Debug::LogWarning("LVLs Pack Load Succeeded");
    UserRecord& user = UserDBManager::user->Current();
    user.nextLvlsPackIsLoaded = true;
    user.currentLvlNumberFromPack = 0;
    user.Save();
  } else {
    Debug::LogWarning("Failed To Load The LVLs Pack");
    if (listenEvents) LoadFailedEvent.Invoke(true);
  }
  co_return;
}

std::optional<Prefab> AddressablesManager::LoadServerLevel(const std::string& levelName) {
  const auto* level = Catalogue().Find(levelName);
  if (!level) {
    // The levels that ship with the game are published content too: a random replay of an early
    // position asks for them by key.
    if (auto builtIn = Resources::LoadPrefab("Levels/" + levelName)) return builtIn;
    Debug::LogError(levelName + " is in no level pack");
    return std::nullopt;
  }
  if (!LevelPackCatalogue::Verify(*level)) return std::nullopt;
  _lvlLoadOperationHandle = levelName;
  return LevelTemplate::Load(level->JsonFile(), level->id);
}
