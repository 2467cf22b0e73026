#include "engine/res/Resources.h"

#include <map>

#include "engine/res/AtomicFile.h"
#include "engine/res/JsonText.h"
#include "engine/time/Time.h"

namespace {
struct PendingPrefabLoad {
  std::string path;
  ResourceRequest<Prefab> request;
  uint64_t askedInFrame;
};

struct ResourceState {
  std::vector<std::filesystem::path> roots;
  std::map<std::string, Prefab> prefabs;
  Resources::PrefabLoader loader;
  std::vector<PendingPrefabLoad> pending;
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
}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { S().roots = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::Roots() { return S().roots; }

std::optional<std::filesystem::path> Resources::Find(const std::string& path,
                                                     const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) {
    Debug::LogError("Resources: refused path '" + path + "'");
    return std::nullopt;
  }
  for (const auto& root : S().roots) {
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

void Resources::RegisterPrefab(const std::string& path, Prefab prefab) {
  S().prefabs[path] = std::move(prefab);
}

void Resources::SetPrefabLoader(PrefabLoader loader) { S().loader = std::move(loader); }

std::optional<Prefab> Resources::LoadPrefab(const std::string& path) {
  auto it = S().prefabs.find(path);
  if (it != S().prefabs.end()) return it->second;
  if (S().loader) {
    if (auto built = S().loader(path)) return built;
  }
  return std::nullopt;
}

ResourceRequest<Prefab> Resources::LoadPrefabAsync(const std::string& path) {
  ResourceRequest<Prefab> request;
  S().pending.push_back({path, request, Time::frameCount});
  return request;
}

void Resources::CompletePendingLoads() {
  auto& pending = S().pending;
  std::vector<PendingPrefabLoad> due;
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->askedInFrame < Time::frameCount) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& load : due) {
    if (auto prefab = LoadPrefab(load.path)) {
      load.request.SetAsset(std::make_shared<Prefab>(std::move(*prefab)));
    }
    load.request.Complete();
  }
}

void Resources::CancelPendingLoads() { S().pending.clear(); }
