/*
 * Turns a level id into a DifferencesLevel inside the game window, or into null when that fails.
 * Players below a completed-level threshold get levels from the built-in resources, which
 * PrepareLevel can load ahead; the others get them from AddressablesManager. Both routes end in
 * BuildCopy, which checks the copy before it becomes _level. The server route then goes on in the
 * background to fetch further levels if there is a connection.
 */
#include "game/gameplay/LevelLoader.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/persistence/UserDBManager.h"
#include "game/startup/AddressablesManager.h"
#include "game/startup/InternetConnectionChecker.h"

namespace {
std::string ResourcePath(int levelId) { return "Levels/" + levelfile::LevelKey(levelId); }
}  // namespace

bool LevelLoader::IsServerLevelInit() const {
  const auto settings = GameSettings::Instance();
  const int startAfter = settings ? settings->serverParametres.startLoadingAfterLvl : 20;
  // Decided by the number of completed levels, not by the level asked for: with 20, a count of 19
  // uses resources and 20 uses the server levels.
  return UserDBManager::user->Current().levelCompleteCount.GetValue() >= startAfter;
}

// The argument is used as a level id: it forms the resource path and is later compared with the id
// to instantiate.
void LevelLoader::PrepareLevel(int levelIndex) {
  if (IsServerLevelInit()) return;
  ActiveObject* host = ActiveObject::Instance();
  if (!host) {
    Debug::LogError("PrepareLevel: no routine host to preload level " + std::to_string(levelIndex));
    return;
  }
  // The routine runs on another object, so it carries a Ref to the loader and tests it after the
  // wait.
  host->StartCoroutine(NextLevelPreparation(Ref<LevelLoader>(this), levelIndex));
}

Routine LevelLoader::NextLevelPreparation(Ref<LevelLoader> loader, int levelIndex) {
  ResourceRequest<Prefab> request = Resources::LoadPrefabAsync(ResourcePath(levelIndex));
  loader->_resourceRequest = request;
  loader->_requestedLevelId = levelIndex;
  co_await request;
  // A request dropped meanwhile (the level was destroyed) ends without effect.
  if (!loader || !loader->_resourceRequest) co_return;
  if (auto asset = loader->_resourceRequest->asset()) loader->_levelTemplate = *asset;
}

void LevelLoader::InstantiateLevel(int levelId) {
  if (IsServerLevelInit()) {
    InstantiateAddressableLevel(levelId);
  } else {
    InstantiateResourceLevel(levelId);
  }
}

void LevelLoader::InstantiateResourceLevel(int levelId) {
  std::optional<Prefab> levelTemplate;
  // A finished preload serves only the level it was made for.
  if (_resourceRequest && _resourceRequest->isDone() && _requestedLevelId == levelId) {
    // A finished request without an asset leaves the template empty, and BuildCopy reports it. An
    // unfinished request, or one for level 7 when 8 is wanted, leads to the blocking load below.
    if (auto asset = _resourceRequest->asset()) levelTemplate = *asset;
  } else {
    levelTemplate = Resources::LoadPrefab(ResourcePath(levelId));
  }
  BuildCopy(levelTemplate, levelId);
}

void LevelLoader::InstantiateAddressableLevel(int levelId) {
  // Cleared first, so a failed load cannot build the previous level again.
  _levelTemplate.reset();
  StartCoroutine(NextAddressableLevelPreparation(levelId));
  // Reads the template right after the routine starts, so it depends on LoadServerLevel running
  // before the routine's first wait. A co_await placed ahead of that call would leave nothing to
  // build.
  BuildCopy(_levelTemplate, levelId);
}

Routine LevelLoader::NextAddressableLevelPreparation(int levelId) {
  AddressablesManager* manager = AddressablesManager::Instance();
  if (!manager) {
    Debug::LogError("No level-pack service to load " + levelfile::LevelKey(levelId));
    co_return;
  }
  // Releases the previous level's load handle before a new one is taken.
  manager->ReleaseLvlLoadHandle();
  _levelTemplate = manager->LoadServerLevel(levelfile::LevelKey(levelId));
  co_await WaitFrame{};
  InternetConnectionChecker* checker = InternetConnectionChecker::Instance();
  if (!checker) co_return;
  AsyncOperation task = checker->CheckConnection();
  while (!task.isDone()) co_await WaitFrame{};
  // The instance is fetched again because the checker may have been destroyed during the wait.
  if (InternetConnectionChecker::Instance() &&
      InternetConnectionChecker::Instance()->isInternetOn) {
    LoadAdditionalLvl();
  }
}

void LevelLoader::BuildCopy(const std::optional<Prefab>& levelTemplate, int levelId) {
  // Cleared before any check, so every early return leaves null instead of the previous level.
  _level = nullptr;
  if (!levelTemplate) {
    Debug::LogError("No level template for " + levelfile::LevelKey(levelId));
    return;
  }
  GameObject* copy = Instantiate(*levelTemplate, _gameWindow->LevelContainer());
  auto* level = copy ? copy->GetComponent<DifferencesLevel>() : nullptr;
  // All problems are gathered and logged together, and a single one is enough to reject the copy.
  const auto problems =
      level ? level->TemplateProblems() : std::vector<std::string>{"no level on its root"};
  if (!problems.empty()) {
    for (const auto& problem : problems) {
      Debug::LogError(levelfile::LevelKey(levelId) + " is not played: " + problem);
    }
    // Removed at once, so a rejected copy does not stay in the level container.
    if (copy) DestroyImmediate(copy);
    return;
  }
  _level = level;
}

void LevelLoader::LoadAdditionalLvl() {
  // Keeps one download routine at a time; the old one stops even if the manager is gone.
  if (_loadAdditionalLvlRoutine) StopCoroutine(_loadAdditionalLvlRoutine);
  AddressablesManager* manager = AddressablesManager::Instance();
  if (!manager) return;
  _loadAdditionalLvlRoutine = StartCoroutine(manager->LoadLevelsFromServer(false));
}

bool LevelLoader::CheckIfNextLvlIsHardOne(int nextLvlID) const {
  const auto settings = GameSettings::Instance();
  // Without settings no level counts as hard.
  if (!settings) return false;
  const auto& hard = settings->hardLevelsParametres.hardLevels;
  return std::find(hard.begin(), hard.end(), nextLvlID) != hard.end();
}
