#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

// Real faults of the file system for tests: a small disk that fills up, a folder or a file that
// cannot be written. Mounts are made in a mount namespace of the test process's own (a user
// namespace too when it is not root), so whatever a test leaves mounted vanishes with it. Where
// the process may not mount, a file-size limit stands in for the full disk and permissions for
// read-only; root ignores permissions, so read-only is then unavailable and says why.
namespace DiskFaults {

// Empty when the process can mount; otherwise why not.
std::string WhyNoMounts();
// Empty when ReadOnly works here; otherwise why not, for a test to skip with.
std::string WhyNoReadOnly();

// A small disk of its own at `folder` (its files copied in), which Fill() leaves without room
// and Free() gives room again. Without mounts, Fill() limits the size of every file the process
// writes to what it is now, which fails writes the same way a full disk does.
class SmallDisk {
 public:
  explicit SmallDisk(std::filesystem::path folder);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  void Fill();
  void Free();
  // "tmpfs" or "file-size limit", for the test's trace.
  const char* Means() const;

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  bool limited_ = false;
};

// The folder or file cannot be written until this ends: a read-only bind mount, or without mounts
// its write permissions taken away.
class ReadOnly {
 public:
  explicit ReadOnly(std::filesystem::path path);
  ~ReadOnly();
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
  std::filesystem::perms permissions_{};
};

}  // namespace DiskFaults
