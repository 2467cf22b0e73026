/*
 * Describes the device: an identifier, a model and an operating system name, each of which the
 * configuration can replace. The identifier is looked for in the configuration, then in memory,
 * then in the data folder, and is drawn at random and saved only when none of them has it.
 */
#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>

#include <filesystem>
#include <random>

#include "engine/core/Configuration.h"
#include "engine/device/Application.h"
#include "engine/res/AtomicFile.h"

namespace {
std::string& CachedId() {
  static std::string id;
  return id;
}

bool IsHexId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}
}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
  if (auto configured = Configuration::Find("device.id")) return *configured;
  std::string& id = CachedId();
  if (!id.empty()) return id;
  const auto file = std::filesystem::path(Application::persistentDataPath()) / "device_id";
  // A file that is not exactly 32 hex digits is treated as absent and replaced by a new
  // identifier.
  if (auto stored = AtomicFile::Read(file); stored && IsHexId(*stored)) {
    id = *stored;
    return id;
  }
  std::random_device rd;
  std::uniform_int_distribution<int> nibble(0, 15);
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[nibble(rd)];
  AtomicFile::Write(file, id);
  return id;
}

std::string SystemInfo::deviceModel() { return Configuration::GetString("device.model", "Desktop"); }

std::string SystemInfo::operatingSystem() {
  if (auto configured = Configuration::Find("device.os")) return *configured;
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

// Forgets only the copy in memory; the next call reads the stored file again, from whichever data
// folder is then configured.
void SystemInfo::Reset() { CachedId().clear(); }
