#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/res/ScriptableObject.h"

// A load that finishes on a later frame; asset() is set when it is done (null if missing).
template <class T>
class ResourceRequest : public AsyncOperation {
 public:
  ResourceRequest() : asset_(std::make_shared<std::shared_ptr<T>>()) {}
  std::shared_ptr<T> asset() const { return *asset_; }
  void SetAsset(std::shared_ptr<T> a) { *asset_ = std::move(a); }

 private:
  std::shared_ptr<std::shared_ptr<T>> asset_;
};

// Built-in resources by path ("Settings/GameSettings", "Levels/Level 0001"), looked up in the
// resource roots in order: the source assets first, then generated content.
class Resources {
 public:
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static std::vector<std::filesystem::path> Roots();

  // The file for a resource path, trying the given extensions in order.
  static std::optional<std::filesystem::path> Find(const std::string& path,
                                                   const std::vector<std::string>& extensions);
  static std::optional<std::string> LoadText(const std::string& path);
  // A missing or malformed resource logs an error and yields nothing.
  static std::optional<nlohmann::json> LoadJson(const std::string& path);

  // A settings asset: a fresh T with the stored values applied over its code defaults.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    static_assert(std::is_base_of_v<ScriptableObject, T>);
    auto asset = std::make_shared<T>();
    return LoadInto(path, *asset) ? asset : nullptr;
  }
  // Names the asset after the path and applies the stored values; false when the resource is
  // missing or malformed.
  static bool LoadInto(const std::string& path, ScriptableObject& asset);

  // Templates registered by path, as an editor's prefab files would be; a registered loader may
  // also build templates from files (levels). For an asynchronous load the loader runs on a
  // worker thread: it may read files and make assets (sprites, textures of its own) but touch no
  // scene object; what it logs is written when the load completes.
  static void RegisterPrefab(const std::string& path, Prefab prefab);
  using PrefabLoader = std::function<std::optional<Prefab>(const std::string& path)>;
  static void SetPrefabLoader(PrefabLoader loader);
  // Blocking. A template that an asynchronous load brought in (one of the last few) is taken
  // as it is, and one still loading in the background is waited for.
  static std::optional<Prefab> LoadPrefab(const std::string& path);
  // The loader and the decoding of the template's pictures run on a worker; the request
  // completes in a later frame's routine stage (see CompletePendingLoads).
  static ResourceRequest<Prefab> LoadPrefabAsync(const std::string& path);

  // Frame stage 4: finishes the asynchronous loads asked for before this frame: all of them,
  // waiting for their work if need be, when `waitForWork` (a deterministic backend); otherwise
  // those whose work is done, so the frame never waits.
  static void CompletePendingLoads(bool waitForWork);
  // Drops the pending loads and the templates loaded ahead; work already running is waited for.
  static void CancelPendingLoads();
};
