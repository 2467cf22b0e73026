/*
 * Reads a file whole into a string, and replaces a file by filling a temp file beside it and
 * renaming that over the target.
 */
#include "engine/res/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string; only one that cannot be opened gives nullopt.
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool AtomicFile::Write(const std::filesystem::path& file, const std::string& contents) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // In the target's own folder, since rename cannot cross file systems.
  const std::filesystem::path temp = file.string() + ".tmp";
  auto fail = [&](const char* what) {
    Debug::LogError(std::string("Could not write ") + file.string() + ": " + what + ": " +
                    std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open");
  size_t written = 0;
  while (written < contents.size()) {
    // write may take only part: if 4 of 10 bytes go out, the next turn starts at byte 4 with 6
    // left.
    ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return fail("write");
    }
    written += static_cast<size_t>(n);
  }
  // Must come before the rename, or a power loss could leave the new name on incomplete data.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("fsync");
  }
  ::close(fd);
  if (::rename(temp.c_str(), file.c_str()) != 0) return fail("rename");
  const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
  int dirfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirfd >= 0) {
    ::fsync(dirfd);
    ::close(dirfd);
  }
  return true;
}
