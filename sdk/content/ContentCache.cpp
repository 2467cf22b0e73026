/*
 * Keeps the catalogue text, the downloaded bundles and their unpacked folders on disk. Bundle
 * names on disk come from the digest, so changed content gets a new name and never replaces the
 * old. A download fills the part file, StoreBundle gives it its final name, and Unpacked checks
 * the bytes and unpacks them on first use. Clean removes whatever the caller no longer lists.
 */
#include "sdk/content/ContentCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/crypto/Digest.h"
#include "engine/res/AtomicFile.h"
#include "sdk/content/BundleArchive.h"

namespace fs = std::filesystem;

namespace Content {
namespace {
constexpr const char* kCatalogueFile = "catalogue.json";

// Opens the path just to flush it; a directory needs its own flags, hence the parameter.
bool SyncPath(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// The digest a cache name stands for: the file name up to its first dot.
std::string DigestOf(const fs::path& entry) {
  const std::string name = entry.filename().string();
  // A name without a dot, as an unpacked folder has, is taken whole because find gives npos.
  return name.substr(0, name.find('.'));
}
}  // namespace

ContentCache::ContentCache(fs::path folder) : folder_(std::move(folder)) {}

std::optional<std::string> ContentCache::ReadCatalogue() const {
  return AtomicFile::Read(folder_ / kCatalogueFile);
}

bool ContentCache::WriteCatalogue(const std::string& text) const {
  return AtomicFile::Write(folder_ / kCatalogueFile, text);
}

fs::path ContentCache::BundleFile(const BundleInfo& bundle) const {
  return Bundles() / (bundle.sha256 + ".bundle");
}

fs::path ContentCache::PartFile(const BundleInfo& bundle) const {
  return Bundles() / (bundle.sha256 + ".part");
}

// A quick test by size alone, false when the file is missing. The digest is checked in Unpacked.
bool ContentCache::HasBundle(const BundleInfo& bundle) const {
  std::error_code ec;
  return fs::file_size(BundleFile(bundle), ec) == bundle.size && !ec;
}

bool ContentCache::StoreBundle(const BundleInfo& bundle, std::string& error) const {
  const fs::path part = PartFile(bundle);
  // Flushed before the rename, or a crash could leave the final name on bytes that never reached
  // the disk.
  if (!SyncPath(part, O_RDONLY)) {
    error = "cannot flush " + part.string() + ": " + std::strerror(errno);
    return false;
  }
  std::error_code ec;
  fs::rename(part, BundleFile(bundle), ec);
  if (ec) {
    error = "cannot store " + BundleFile(bundle).string() + ": " + ec.message();
    return false;
  }
  // Flushes the folder so that the rename itself survives a crash. The result is not looked at, as
  // the bundle is already in place.
  SyncPath(Bundles(), O_RDONLY | O_DIRECTORY);
  return true;
}

std::optional<fs::path> ContentCache::Unpacked(const BundleInfo& bundle, std::string& error) const {
  const fs::path folder = UnpackedRoot() / bundle.sha256;
  std::error_code ec;
  // An existing folder is returned without hashing the bundle again, so that cost is paid only on
  // first use.
  if (fs::is_directory(folder, ec)) return folder;
  const auto data = AtomicFile::Read(BundleFile(bundle));
  if (!data) {
    error = "bundle " + bundle.name + " is not in the cache";
    return std::nullopt;
  }
  // The file may have changed on disk since it was stored. Once it is removed, HasBundle answers
  // false and the bundle can be fetched anew.
  if (data->size() != bundle.size || Digest::Sha256Hex(*data) != bundle.sha256) {
    fs::remove(BundleFile(bundle), ec);
    error = "bundle " + bundle.name + " was damaged in the cache and is removed";
    return std::nullopt;
  }
  // Unpacked beside its final place and renamed whole, so a half-unpacked folder is never used.
  const fs::path partial = UnpackedRoot() / (bundle.sha256 + ".partial");
  // Files left by an interrupted unpacking would otherwise end up in the finished folder.
  fs::remove_all(partial, ec);
  fs::create_directories(partial, ec);
  error = BundleArchive::Unpack(*data, partial);
  if (error.empty()) {
    fs::rename(partial, folder, ec);
    if (ec) error = "cannot unpack into " + folder.string() + ": " + ec.message();
  }
  if (!error.empty()) {
    fs::remove_all(partial, ec);
    error = "bundle " + bundle.name + " cannot be unpacked: " + error;
    return std::nullopt;
  }
  return folder;
}

// The bundle file stays, so the next call of Unpacked builds the folder again without a download.
void ContentCache::DropUnpacked(const BundleInfo& bundle) const {
  std::error_code ec;
  fs::remove_all(UnpackedRoot() / bundle.sha256, ec);
}

void ContentCache::Clean(const std::set<std::string>& keep,
                         const std::set<std::string>& arriving) const {
  for (const fs::path& root : {Bundles(), UnpackedRoot()}) {
    std::error_code ec;
    // A root that does not exist sets the error code and gives an empty loop.
    for (const auto& entry : fs::directory_iterator(root, ec)) {
      const std::string digest = DigestOf(entry.path());
      const std::string extension = entry.path().extension().string();
      // Leftovers of an interrupted run are never whole: only what is arriving now stays.
      const bool unfinished = extension == ".part" || extension == ".partial";
      // A part file of digest D stays only if D is arriving, even when D is in keep. The stored
      // bundle and the unpacked folder of D stay only if D is in keep.
      if (unfinished ? arriving.count(digest) > 0 : keep.count(digest) > 0) continue;
      std::error_code removed;
      fs::remove_all(entry.path(), removed);
      // A failure is logged and the loop goes on, so one stuck entry does not keep the others.
      if (removed) {
        Debug::LogWarning("Content cache: cannot remove " + entry.path().string() + ": " +
                          removed.message());
      }
    }
  }
}

}  // namespace Content
