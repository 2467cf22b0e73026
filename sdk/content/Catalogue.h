#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// One downloadable file of content: where it lies beside the catalogue, and the size and digest
// that the downloaded bytes must have before they are used.
struct BundleInfo {
  std::string name;
  // Relative to the catalogue's own address ("bundles/pack_0.bundle").
  std::string file;
  std::uint64_t size = 0;
  // Lower-case hex SHA-256.
  std::string sha256;
};

// What a key names: the bundle that holds it and its entry inside that bundle.
struct KeyEntry {
  std::string bundle;
  std::string entry;
};

struct CatalogueParse;

// The content catalogue the server publishes as "catalogue.json":
//   {"formatVersion": 1,
//    "bundles": [{"name": "pack_0", "file": "bundles/pack_0.bundle", "size": N, "sha256": "..."}],
//    "keys": {"Level 0021": {"bundle": "pack_0", "entry": "Level 0021.json"}}}
class Catalogue {
 public:
  static constexpr int kFormatVersion = 1;
  // Larger bundles are refused: the catalogue comes from outside.
  static constexpr std::uint64_t kMaxBundleBytes = std::uint64_t{1} << 30;

  std::vector<BundleInfo> bundles;
  std::map<std::string, KeyEntry> keys;

  const BundleInfo* Bundle(const std::string& name) const;
  const KeyEntry* Key(const std::string& key) const;
  // The bundle that holds the key, or null.
  const BundleInfo* BundleOfKey(const std::string& key) const;

  std::string ToJson() const;
  // A catalogue is taken whole or not at all: any entry that is malformed, names a missing bundle
  // or a path that could leave the cache makes the whole text refused.
  static CatalogueParse Parse(std::string_view text);
};

struct CatalogueParse {
  std::optional<Catalogue> catalogue;
  std::string error;
};

}  // namespace Content
