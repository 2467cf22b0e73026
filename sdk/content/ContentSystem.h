#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sdk/content/ContentOperation.h"

namespace Content {

struct LoadedAssetState;

// A loaded item of content: the file its key names, unpacked in the cache. Held, it keeps its
// bundle from being cleaned away; releasing the last copy lets it go.
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<LoadedAssetState> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  const std::string& key() const;
  const std::filesystem::path& path() const;
  void Release() { state_.reset(); }

 private:
  friend class ContentSystem;
  std::shared_ptr<LoadedAssetState> state_;
};

struct AssetLoad {
  AssetHandle handle;
  // Why there is no handle.
  std::string error;
};

// The content-delivery system behind the level packs: a catalogue published beside the bundles on
// any static web server (its address is the configuration's "content.catalogueUrl"), the download
// size of keys, the download of the bundles they need with its progress, loading by key from the
// cache only, and the cache's cleaning. Every request runs over engine/net and ends in a later
// frame; nothing here blocks a frame on the network.
class ContentSystem {
 public:
  // The built-in address lies in a reserved domain that never resolves, so a game started without
  // a configured server finds none and plays what it has.
  static constexpr const char* kDefaultCatalogueUrl =
      "https://content.quillane.invalid/catalogue.json";
  // Time to fetch the catalogue, a small file.
  static constexpr double kCatalogueTimeoutSeconds = 10;

  // Reads the catalogue kept from the last run at once, then asks the server for the current one;
  // the operation ends when that answer (or its failure) is in. It fails only when no catalogue
  // is known at all. Its message says where the catalogue came from.
  static Operation InitializeAsync();
  // The bytes of the bundles the keys need that are not in the cache (Result()). When the
  // catalogue in use did not come from the server in this run, the server is asked again first.
  // A key the catalogue does not hold, or no catalogue, fails the operation.
  static Operation GetDownloadSizeAsync(std::vector<std::string> keys);
  // Downloads every bundle the keys need that is not in the cache, all together; the percent is
  // the fraction of their bytes done. It fails as soon as one of them fails. While a download
  // that brings in all of those bundles runs, that same operation comes back: a bundle is
  // fetched once however many ask for it.
  static Operation DownloadDependenciesAsync(std::vector<std::string> keys);
  // The item a key names, from the cache only; it blocks while a bundle used for the first time
  // is unpacked.
  static AssetLoad LoadAsset(const std::string& key);
  // Unpacks the handle's bundle again at its next use (its files were found damaged).
  static void DropUnpacked(const AssetHandle& handle);
  // Removes from the cache every bundle the current catalogue does not name and nothing holds.
  static void CleanBundleCache();

  // Drops the state of a run (engine shutdown).
  static void Reset();
};

}  // namespace Content
