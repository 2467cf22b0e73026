#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
 public:
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Writes a temp file beside the target, fsyncs it, renames it over the target and fsyncs the
  // folder. Creates missing folders. Logs and returns false on failure; the old file stays whole.
  static bool Write(const std::filesystem::path& file, const std::string& contents);
};
