/*
 * Makes writes really fail for a test, through mounts where the process can make them and through
 * a process limit or permissions where it cannot. The first question about mounts moves the
 * process into its own namespace and keeps the outcome, and SmallDisk and ReadOnly both pick their
 * means from that answer when constructed. Each records in mounted_ which way it took, so that its
 * later steps and its destructor undo the right one.
 */
#include "support/DiskFaults.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace DiskFaults {
namespace {
constexpr const char* kFiller = ".filler";
constexpr const char* kDiskSize = "size=32m";

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteWhole(const std::string& file, const std::string& text) {
  std::ofstream out(file);
  return static_cast<bool>(out << text);
}

// Entered once per process, before the first mount: what is mounted afterwards is this
// process's alone and goes with it.
std::string EnterOwnNamespace() {
  // A failure is remembered like a success, so later calls give the same answer without a second
  // try. The kernel refuses a new user namespace to a process with several threads, so the first
  // call has to come before other threads start.
  static const std::string why = []() -> std::string {
    if (::geteuid() == 0) {
      if (::unshare(CLONE_NEWNS) != 0) return Errno("unshare(CLONE_NEWNS)");
    } else {
      // Read before unshare, because inside the new namespace the ids stay unmapped until the maps
      // are written. Uid 1000 gives the map "0 1000 1": root inside is user 1000 outside.
      const uid_t uid = ::getuid();
      const gid_t gid = ::getgid();
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return Errno("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
      }
      // An unprivileged process may write gid_map only after setgroups is denied, so this order
      // matters.
      if (!WriteWhole("/proc/self/setgroups", "deny") ||
          !WriteWhole("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !WriteWhole("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return "the user namespace's id maps cannot be written";
      }
    }
    // Mounts inherited as shared would otherwise pass new mounts back to the namespace the process
    // came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return Errno("making the mounts private");
    }
    return "";
  }();
  return why;
}

// Copies the folder's files into `to`, which must exist.
void CopyContents(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(from)) {
    if (entry.path().filename() == kFiller) continue;
    fs::copy(entry.path(), to / entry.path().filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

// Moves the folder's files out, runs change (a mount or an unmount), and moves them back in.
template <class Change>
void Remount(const fs::path& folder, Change change) {
  // The copy sits beside the folder, not in it, since the mount hides what the folder held. A copy
  // left by an earlier run is cleared first.
  const fs::path keep = folder.string() + ".remount";
  fs::remove_all(keep);
  fs::create_directories(keep);
  CopyContents(folder, keep);
  change();
  // After an unmount the old files from under the mount show again; clearing them keeps a file
  // deleted on the small disk from coming back.
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  CopyContents(keep, folder);
  fs::remove_all(keep);
}
}  // namespace

std::string WhyNoMounts() { return EnterOwnNamespace(); }

std::string WhyNoReadOnly() {
  if (WhyNoMounts().empty() || ::geteuid() != 0) return "";
  return "running as root where nothing can be mounted (" + WhyNoMounts() +
         "): permissions do not stop root from writing";
}

SmallDisk::SmallDisk(fs::path folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
  if (!WhyNoMounts().empty()) return;
  Remount(folder_, [&] {
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, kDiskSize) != 0) {
      throw std::runtime_error(Errno("mounting a tmpfs on " + folder_.string()));
    }
  });
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  Free();
  if (!mounted_) return;
  // What the game left on the small disk stays in the folder for a look after a failure.
  try {
    Remount(folder_, [&] { ::umount2(folder_.c_str(), MNT_DETACH); });
  } catch (const std::exception&) {
  }
}

const char* SmallDisk::Means() const { return mounted_ ? "tmpfs" : "file-size limit"; }

void SmallDisk::Fill() {
  if (!mounted_) {
    // Writes past a file's end now fail with EFBIG instead of the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. The hard one stays, which lets Free() raise the soft limit again
    // without privileges.
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    limited_ = true;
    return;
  }
  const fs::path filler = folder_ / kFiller;
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(Errno("opening " + filler.string()));
  const std::vector<char> block(64 * 1024, 0);
  // Each size is written until a write no longer goes through whole, then halved: 65536, 32768,
  // down to 1, which uses up the last gaps that a large block cannot fill.
  for (size_t size = block.size(); size > 0; size /= 2) {
    while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  ::close(fd);
}

void SmallDisk::Free() {
  if (limited_) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    limited_ = false;
  }
  if (mounted_) {
    std::error_code ignored;
    fs::remove(folder_ / kFiller, ignored);
  }
}

ReadOnly::ReadOnly(fs::path path) : path_(std::move(path)) {
  if (WhyNoMounts().empty()) {
    // A bind mount ignores the read-only flag when it is first made, so the path is bound onto
    // itself and then remounted read-only.
    if (::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      throw std::runtime_error(Errno("a read-only bind mount of " + path_.string()));
    }
    mounted_ = true;
    return;
  }
  permissions_ = fs::status(path_).permissions();
  fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

ReadOnly::~ReadOnly() {
  if (mounted_) {
    ::umount2(path_.c_str(), MNT_DETACH);
  } else {
    std::error_code ignored;
    fs::permissions(path_, permissions_, ignored);
  }
}

}  // namespace DiskFaults
