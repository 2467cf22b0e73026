#include "engine/res/Resources.h"

#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/WorkerPool.h"
#include "engine/res/AtomicFile.h"
#include "engine/res/JsonText.h"
#include "engine/time/Time.h"
#include "engine/ui/Texture.h"

namespace {
struct PendingPrefabLoad {
  std::string path;
  ResourceRequest<Prefab> request;
  uint64_t askedInFrame;
  // What the load made, filled by the loader's job on a worker (or at once for a registered
  // template).
  std::shared_ptr<std::optional<Prefab>> loaded;
  WorkerPool::Ticket work;
  // A blocking load of the same path has taken the result already.
  bool taken = false;
};

// Templates an asynchronous load brought in wait here for the blocking load of their path, as the
// runtime's resource system keeps what it has loaded: a level preloaded ahead is taken at once
// even when its request was dropped meanwhile. Only the newest few wait.
constexpr size_t kLoadedAheadKept = 2;

struct ResourceState {
  // Loaders read the roots from worker threads too.
  std::mutex rootsMutex;
  std::vector<std::filesystem::path> roots;
  std::map<std::string, Prefab> prefabs;
  Resources::PrefabLoader loader;
  std::vector<PendingPrefabLoad> pending;
  std::deque<std::pair<std::string, Prefab>> loadedAhead;
};
ResourceState& S() {
  static ResourceState state;
  return state;
}

// Resource paths come from code and content; one that climbs out of the roots is refused.
bool IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  return std::filesystem::path(path).lexically_normal().string().rfind("..", 0) != 0;
}

std::optional<Prefab> TakeLoadedAhead(const std::string& path) {
  auto& ahead = S().loadedAhead;
  for (auto it = ahead.begin(); it != ahead.end(); ++it) {
    if (it->first != path) continue;
    Prefab prefab = std::move(it->second);
    ahead.erase(it);
    return prefab;
  }
  return std::nullopt;
}

void KeepLoadedAhead(const std::string& path, const Prefab& prefab) {
  TakeLoadedAhead(path);
  auto& ahead = S().loadedAhead;
  ahead.emplace_back(path, prefab);
  while (ahead.size() > kLoadedAheadKept) ahead.pop_front();
}
}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
  std::lock_guard lock(S().rootsMutex);
  S().roots = std::move(roots);
}

std::vector<std::filesystem::path> Resources::Roots() {
  std::lock_guard lock(S().rootsMutex);
  return S().roots;
}

std::optional<std::filesystem::path> Resources::Find(const std::string& path,
                                                     const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) {
    Debug::LogError("Resources: refused path '" + path + "'");
    return std::nullopt;
  }
  for (const auto& root : Roots()) {
    for (const auto& ext : extensions) {
      auto candidate = root / (path + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = Find(path, {".json", ".txt", ".bytes", ""});
  if (!file) return std::nullopt;
  return AtomicFile::Read(*file);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
  auto text = LoadText(path);
  if (!text) {
    Debug::LogError("Resource not found: " + path);
    return std::nullopt;
  }
  nlohmann::json parsed;
  std::string error;
  if (!JsonText::Parse(*text, parsed, &error)) {
    Debug::LogError("Resource is not valid JSON: " + path + " (" + error + ")");
    return std::nullopt;
  }
  return parsed;
}

bool Resources::LoadInto(const std::string& path, ScriptableObject& asset) {
  const auto stored = LoadJson(path);
  if (!stored) return false;
  asset.name = path.substr(path.rfind('/') + 1);
  asset.Deserialize(*stored);
  return true;
}

void Resources::RegisterPrefab(const std::string& path, Prefab prefab) {
  S().prefabs[path] = std::move(prefab);
}

void Resources::SetPrefabLoader(PrefabLoader loader) { S().loader = std::move(loader); }

std::optional<Prefab> Resources::LoadPrefab(const std::string& path) {
  auto it = S().prefabs.find(path);
  if (it != S().prefabs.end()) return it->second;
  if (auto ahead = TakeLoadedAhead(path)) return ahead;
  // Being loaded in the background: that load is waited for rather than the files read twice.
  for (auto& load : S().pending) {
    if (load.path != path || load.taken || !load.work) continue;
    load.work.Collect();
    load.taken = true;
    return *load.loaded;
  }
  if (S().loader) return S().loader(path);
  return std::nullopt;
}

ResourceRequest<Prefab> Resources::LoadPrefabAsync(const std::string& path) {
  PendingPrefabLoad load{path, {},   Time::frameCount, std::make_shared<std::optional<Prefab>>(),
                         {},   false};
  auto registered = S().prefabs.find(path);
  if (registered != S().prefabs.end()) {
    *load.loaded = registered->second;
  } else if (S().loader) {
    const Backend* backend = Engine::backend();
    const Backend::PictureDecoder decode = backend ? backend->pictureDecoder() : nullptr;
    load.work = WorkerPool::Run([loader = S().loader, path, loaded = load.loaded, decode] {
      *loaded = loader(path);
      if (!*loaded || !decode) return;
      for (const auto& texture : (*loaded)->textures) {
        if (texture && !texture->pixels && !texture->decoded) decode(*texture);
      }
    });
  }
  S().pending.push_back(load);
  return load.request;
}

void Resources::CompletePendingLoads(bool waitForWork) {
  auto& pending = S().pending;
  std::vector<PendingPrefabLoad> due;
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->askedInFrame < Time::frameCount && (waitForWork || it->work.ready())) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& load : due) {
    load.work.Collect();
    if (const std::optional<Prefab>& prefab = *load.loaded) {
      if (Backend* backend = Engine::backend(); backend && !prefab->textures.empty()) {
        backend->UploadAhead(prefab->textures);
      }
      if (load.work && !load.taken) KeepLoadedAhead(load.path, *prefab);
      load.request.SetAsset(std::make_shared<Prefab>(*prefab));
    }
    load.request.Complete();
  }
}

void Resources::CancelPendingLoads() {
  for (auto& load : S().pending) load.work.Cancel();
  S().pending.clear();
  S().loadedAhead.clear();
}
