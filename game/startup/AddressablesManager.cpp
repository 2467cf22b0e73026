/*
 * Works out which level keys the player needs next, downloads what is absent from the device and
 * opens single levels by key. A run goes from LoadLevelsFromServer through a size query to
 * DownloadAssets, reporting through the events when asked. The bookkeeping is separate from the
 * runs: RecordDownloadEnd updates the user record once for a tracked download, however many runs
 * follow it. LoadServerLevel holds the handle of the level it opened until ReleaseLvlLoadHandle.
 */
#include "game/startup/AddressablesManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/gameplay/file/LevelPackManifest.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/LevelTemplate.h"

using Content::ContentSystem;
using Content::Operation;
using Content::OperationStatus;

namespace {
constexpr const char* kSucceededLog = "LVLs Pack Load Succeeded";
constexpr const char* kFailedLog = "Failed To Load The LVLs Pack";
// A new progress value is reported only once it exceeds the last reported one by a tenth.
constexpr double kProgressStep = 1.1;
}  // namespace

AddressablesManager* AddressablesManager::Instance() {
  if (!_Instance) _Instance = FindObjectOfType<AddressablesManager>(true);
  return _Instance.get();
}

void AddressablesManager::Start() { StartCoroutine(InitializeContent()); }

Routine AddressablesManager::InitializeContent() {
  // Kept across scene changes, so that the tracked downloads and their completion callbacks
  // outlive the scene that started them.
  DontDestroyOnLoad(gameObject());
  Operation initialisation = ContentSystem::InitializeAsync();
  co_await initialisation;
  Debug::Log("Content system initialised: " + initialisation.Message());
  ContentSystem::CleanBundleCache();
}

void AddressablesManager::OnDestroy() {
  LoadStartEvent.Clear();
  LoadProgressEvent.Clear();
  LoadEndEvent.Clear();
  NothingtToLoad.Clear();
}

// Levels count from 1 and the order from 0: level 21 with a pack of 10 covers positions 20 to 29.
// Positions past the end are skipped, so a pack near the end comes out shorter and one beyond it
// empty.
std::vector<std::string> AddressablesManager::LevelKeysFrom(int currentLevel) {
  std::vector<std::string> keys;
  const auto settings = GameSettings::Instance();
  if (!settings) return keys;
  const auto& order = settings->levelsOrder;
  for (int i = 0; i < settings->serverParametres.levelsInPackCount; ++i) {
    const int p = currentLevel - 1 + i;
    // As published: a position counts only when its number is also one of the table's ids.
    if (p < 0 || p >= static_cast<int>(order.size())) continue;
    if (std::find(order.begin(), order.end(), p) == order.end()) continue;
    keys.push_back(levelfile::LevelKey(order[static_cast<size_t>(p)]));
  }
  return keys;
}

const std::vector<std::string>& AddressablesManager::GetCurrentLevelsToLoad() {
  // Cleared before the user check, so that a call without user data returns an empty list and not
  // the previous one. currentLvlvIndexInList keeps its old value in that case.
  loadLevelsList.clear();
  if (!UserDBManager::user) return loadLevelsList;
  const int currentLevel = UserDBManager::user->Current().currentLevel.GetValue();
  currentLvlvIndexInList = currentLevel - 1;
  loadLevelsList = LevelKeysFrom(currentLevel);
  return loadLevelsList;
}

Routine AddressablesManager::LoadLevelsFromServer(bool listenEvents) {
  // A copy, because another call can rebuild the member list while this routine is suspended.
  std::vector<std::string> keysList = GetCurrentLevelsToLoad();
  // An empty list ends the run without raising an event, so a listener must not count on hearing
  // one.
  if (keysList.empty()) co_return;
  co_await PreloadAssetsFromServer(std::move(keysList), listenEvents);
}

// The keys are taken by value so that they live in the coroutine's frame; a reference could dangle
// once the caller has moved on.
Routine AddressablesManager::PreloadAssetsFromServer(std::vector<std::string> keysList,
                                                     bool listenEvents) {
  Operation size = ContentSystem::GetDownloadSizeAsync(keysList);
  co_await size;
  if (size.Status() != OperationStatus::Succeeded) {
    // Not knowing what is missing is no reason to think nothing is.
    Debug::LogError("Level pack size unknown: " + size.Message());
    Debug::LogWarning(kFailedLog);
    // This end is reported without a LoadStartEvent before it.
    RaiseEnd(false, listenEvents);
  } else if (size.Result() > 0) {
    co_await DownloadAssets(std::move(keysList), listenEvents);
  } else if (listenEvents) {
    NothingtToLoad.Invoke(true);
  }
  size.Release();
}

Routine AddressablesManager::DownloadAssets(std::vector<std::string> keysList, bool listenEvents) {
  // This run's own handle: a second run for the same pack gets the same download, and each
  // follows it to its end.
  Operation download = StartOrJoinDownload(keysList);
  double lastReported = 0;
  if (listenEvents) LoadStartEvent.Invoke(!download.IsDone());
  while (!download.IsDone()) {
    const float percent = download.PercentComplete();
    // From 0, the first positive fraction is reported; after 0.5 the next must exceed 0.55. The
    // last report can fall short of 1, since the loop stops once the download is done, so only
    // LoadEndEvent marks the end.
    if (static_cast<double>(percent) > lastReported * kProgressStep) {
      lastReported = percent;
      if (listenEvents) LoadProgressEvent.Invoke(percent);
    }
    co_await WaitFrame{};
  }
  RaiseEnd(download.Status() == OperationStatus::Succeeded, listenEvents);
  download.Release();
}

void AddressablesManager::RaiseEnd(bool succeeded, bool listenEvents) {
  if (!listenEvents) return;
  // The order matters to LevelLoadBtn: its end handler restores the button, and its failure
  // handler then puts it back in the offline state.
  LoadEndEvent.Invoke(succeeded);
  if (!succeeded) LoadFailedEvent.Invoke(true);
}

Operation AddressablesManager::StartOrJoinDownload(const std::vector<std::string>& keysList) {
  Operation download = ContentSystem::DownloadDependenciesAsync(keysList);
  const bool followed = std::any_of(_downloads.begin(), _downloads.end(), [&](const auto& running) {
    return running.operation == download;
  });
  // A download already tracked gets no second callback, so its end is recorded once.
  if (followed) return download;
  // A download that is already finished is recorded directly and never enters _downloads.
  if (download.IsDone()) {
    RecordDownloadEnd(download);
    return download;
  }
  RunningDownload running{download, {}};
  // The callback holds a weak handle: a strong one, stored with the operation it belongs to, would
  // keep that operation alive through itself.
  running.end =
      download.OnCompleted([self = Ref<AddressablesManager>(this), weak = download.Weak()] {
        Operation ended = Operation::Lock(weak);
        if (self && ended.IsValid()) self->RecordDownloadEnd(ended);
      });
  _downloads.push_back(std::move(running));
  return download;
}

void AddressablesManager::RecordDownloadEnd(const Operation& download) {
  // The entry goes first, on success and failure alike, so that a later attempt is tracked afresh.
  std::erase_if(_downloads, [&](const auto& running) { return running.operation == download; });
  if (download.Status() != OperationStatus::Succeeded) {
    Debug::LogError("Level pack download failed: " + download.Message());
    Debug::LogWarning(kFailedLog);
    return;
  }
  Debug::LogWarning(kSucceededLog);
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    // Once this is set, LevelLoadBtn::IsBtnInOfflineStatus no longer asks for a download.
    user.nextLvlsPackIsLoaded = true;
    user.currentLvlNumberFromPack = 0;
    user.Save();
  }
  ContentSystem::CleanBundleCache();
}

std::optional<Prefab> AddressablesManager::LoadServerLevel(const std::string& levelName) {
  const Content::AssetLoad load = ContentSystem::LoadAsset(levelName);
  if (!load.handle.IsValid()) {
    // The levels that ship with the game are published too, but seldom downloaded: a random
    // replay of an early position asks for them by key.
    if (auto builtIn = Resources::LoadPrefab("Levels/" + levelName)) return builtIn;
    Debug::LogError(levelName + " cannot be loaded: " + load.error);
    return std::nullopt;
  }
  const std::filesystem::path pack = load.handle.path().parent_path();
  const auto read = levelfile::LevelPackManifest::Load(pack);
  for (const auto& problem : read.problems) Debug::LogError(problem);
  const levelfile::PackLevel* level = read.manifest.Find(levelName);
  // A null level always gives a non-empty problem, so the return below also protects the use of
  // level->id at the end.
  const std::string problem =
      level ? levelfile::VerifyPackLevel(pack, *level) : "its pack's manifest does not list it";
  if (!problem.empty()) {
    Debug::LogError(levelName + " is not used: " + problem);
    // Unpacked again from the checked bundle at the next try.
    ContentSystem::DropUnpacked(load.handle);
    return std::nullopt;
  }
  // Stored only for a level that passed the check, and before its template is loaded; the next
  // level to pass replaces it.
  _lvlLoadOperationHandle = load.handle;
  return LevelTemplate::Load(load.handle.path(), level->id);
}

void AddressablesManager::ReleaseLvlLoadHandle() { _lvlLoadOperationHandle.Release(); }
