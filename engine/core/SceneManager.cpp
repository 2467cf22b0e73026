/*
 * Keeps the table of loaded scenes and swaps them when a queued load is applied. LoadScene and
 * LoadSceneAsync check the index and append a request; ApplyPendingLoads works on the request at
 * the front, and Activate tears down the old scene, builds the new one and tells the listeners.
 * The Scene methods look their handle up here. SetBuildScenes has to come before load requests, as
 * indices are checked against its list.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"

namespace {
constexpr int kPersistentHandle = 0;

struct LoadedScene {
  std::string name;
  int buildIndex = -1;
  // Not owning: ObjectStore holds the objects, and Transform::SetParent edits this list.
  std::vector<GameObject*> roots;
};

struct PendingLoad {
  int buildIndex;
  AsyncOperation operation;
  bool async;
  bool loaded = false;  // an async load reports 0.9 one frame before it activates
};

struct SceneState {
  std::vector<SceneDefinition> build;
  // Ordered by handle; handles are given out in rising order, so iteration runs oldest first.
  std::map<int, LoadedScene> scenes;
  int activeHandle = 1;
  int nextHandle = 2;
  std::vector<PendingLoad> pending;
  Event<Scene> sceneLoaded;

  SceneState() { ResetScenes(); }
  // Leaves the persistent scene as 0 and an empty active scene as 1, so root objects have a place
  // before the first load; new handles count from 2.
  void ResetScenes() {
    scenes.clear();
    scenes[kPersistentHandle] = {"DontDestroyOnLoad", -1, {}};
    scenes[1] = {"Untitled", -1, {}};
    activeHandle = 1;
    nextHandle = 2;
    pending.clear();
  }
};
SceneState& S() {
  static SceneState state;
  return state;
}

void Activate(int buildIndex) {
  auto& s = S();
  // Unload every scene but the persistent one, oldest first.
  std::vector<int> handles;
  for (auto& [handle, scene] : s.scenes) {
    if (handle != kPersistentHandle) handles.push_back(handle);
  }
  for (int handle : handles) {
    // A weak copy, because destroying a root may change the list or take other roots with it.
    std::vector<Ref<GameObject>> roots(s.scenes[handle].roots.begin(), s.scenes[handle].roots.end());
    for (auto& r : roots) {
      if (r) DestroyImmediate(r.get());
    }
    s.scenes.erase(handle);
  }
  const int handle = s.nextHandle++;
  // The scene is entered and made active before build runs, so the builder's root objects land in
  // it.
  s.scenes[handle] = {s.build[static_cast<size_t>(buildIndex)].name, buildIndex, {}};
  s.activeHandle = handle;
  s.build[static_cast<size_t>(buildIndex)].build();
  s.sceneLoaded.Invoke(Scene{handle});
}

bool ValidIndex(int buildIndex) {
  if (buildIndex >= 0 && static_cast<size_t>(buildIndex) < S().build.size()) return true;
  Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                  " couldn't be loaded because it has not been added to the build settings");
  return false;
}
}  // namespace

void SceneManager::SetBuildScenes(std::vector<SceneDefinition> scenes) { S().build = std::move(scenes); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().build.size()); }

void SceneManager::LoadScene(int buildIndex) {
  if (!ValidIndex(buildIndex)) return;
  S().pending.push_back({buildIndex, AsyncOperation(), false});
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
  AsyncOperation op;
  if (!ValidIndex(buildIndex)) return op;
  S().pending.push_back({buildIndex, op, true});
  return op;
}

void SceneManager::ApplyPendingLoads() {
  auto& s = S();
  if (s.pending.empty()) return;
  // The newest request wins, as with the engine's own loader: one load takes effect per frame.
  PendingLoad& load = s.pending.front();
  // The first visit to an async load just reports progress. Until activation is allowed, it stays
  // at the front and holds back the requests behind it.
  if (load.async && !load.loaded) {
    load.loaded = true;
    load.operation.SetProgress(0.9f);
    return;
  }
  if (load.async && !load.operation.allowSceneActivation()) return;
  // Moved out and erased before Activate, because a builder or listener may queue another load,
  // and growing the vector would leave the reference dangling.
  PendingLoad taken = std::move(load);
  s.pending.erase(s.pending.begin());
  Activate(taken.buildIndex);
  taken.operation.Complete();
}

Scene SceneManager::GetActiveScene() { return Scene{S().activeHandle}; }
Scene SceneManager::PersistentScene() { return Scene{kPersistentHandle}; }
Event<Scene>& SceneManager::sceneLoaded() { return S().sceneLoaded; }

std::vector<GameObject*>& SceneManager::RootsOf(int handle) {
  auto it = S().scenes.find(handle);
  if (it == S().scenes.end()) it = S().scenes.find(S().activeHandle);
  return it->second.roots;
}
bool SceneManager::IsLoaded(int handle) { return S().scenes.count(handle) > 0; }
std::string SceneManager::NameOf(int handle) {
  auto it = S().scenes.find(handle);
  return it == S().scenes.end() ? std::string() : it->second.name;
}
int SceneManager::BuildIndexOf(int handle) {
  auto it = S().scenes.find(handle);
  return it == S().scenes.end() ? -1 : it->second.buildIndex;
}

// Drops root lists and pending loads but keeps the build list; the objects themselves are not
// destroyed here.
void SceneManager::Reset() {
  S().ResetScenes();
  S().sceneLoaded.Clear();
}

bool Scene::IsValid() const { return SceneManager::IsLoaded(handle); }
std::string Scene::name() const { return SceneManager::NameOf(handle); }
int Scene::buildIndex() const { return SceneManager::BuildIndexOf(handle); }
bool Scene::isLoaded() const { return SceneManager::IsLoaded(handle); }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  // RootsOf falls back to the active scene for an unknown handle, so without this check a stale
  // handle would return that scene's objects.
  if (!IsValid()) return {};
  return SceneManager::RootsOf(handle);
}
