#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// A bundle's bytes are a POSIX (ustar) tar archive of regular files, so any tar tool can list
// one. Written without dates, owners or modes that vary, the same files always give the same
// bundle and so the same digest.
namespace BundleArchive {

struct Entry {
  std::string path;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

struct Index {
  std::vector<Entry> entries;
  // Empty when the archive could be read whole.
  std::string error;
};

// The archive's files in order. Anything but regular files and folders, a path that could leave
// the folder it is unpacked into, a name given twice, a bad header checksum or an entry that runs
// past the end makes the whole archive refused.
Index Read(std::string_view archive);

// Writes every file of the archive under `folder`, creating sub-folders; an error text, empty on
// success.
std::string Unpack(std::string_view archive, const std::filesystem::path& folder);

// The archive of these files, each stored under its given path.
struct Source {
  std::string path;
  std::string data;
};
struct Written {
  std::string archive;
  // Empty on success.
  std::string error;
};
Written Write(const std::vector<Source>& files);

}  // namespace BundleArchive
}  // namespace Content
