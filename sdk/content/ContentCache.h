#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "sdk/content/Catalogue.h"

namespace Content {

// The downloaded content in the data folder:
//   catalogue.json           the last catalogue the server gave that could be read
//   bundles/<sha256>.bundle  each bundle, stored only once its size and digest were checked
//   bundles/<sha256>.part    a bundle still arriving
//   unpacked/<sha256>/       a stored bundle's files, unpacked when first used
// Bundles are named by their digest, so a catalogue that changes a bundle never meets a stale
// copy, and no name from outside ever becomes a path here.
class ContentCache {
 public:
  explicit ContentCache(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  std::optional<std::string> ReadCatalogue() const;
  bool WriteCatalogue(const std::string& text) const;

  std::filesystem::path BundleFile(const BundleInfo& bundle) const;
  std::filesystem::path PartFile(const BundleInfo& bundle) const;
  bool HasBundle(const BundleInfo& bundle) const;
  // Puts a checked part file in place: flushed to disk, renamed, its folder flushed.
  bool StoreBundle(const BundleInfo& bundle, std::string& error) const;

  // The folder of the stored bundle's files, unpacked now if they are not yet. The bundle's
  // digest is checked again first; a bundle that no longer matches is removed, to be downloaded
  // again.
  std::optional<std::filesystem::path> Unpacked(const BundleInfo& bundle, std::string& error) const;
  // Forgets the unpacked files of a bundle, so that its next use unpacks them again.
  void DropUnpacked(const BundleInfo& bundle) const;

  // Removes every stored bundle and unpacked folder whose digest is not in `keep`, and every part
  // file but those of the bundles `arriving` now.
  void Clean(const std::set<std::string>& keep, const std::set<std::string>& arriving) const;

 private:
  std::filesystem::path Bundles() const { return folder_ / "bundles"; }
  std::filesystem::path UnpackedRoot() const { return folder_ / "unpacked"; }

  std::filesystem::path folder_;
};

}  // namespace Content
