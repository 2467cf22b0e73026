#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The game's one configuration file ("quillane.json"): data folder, content and probe addresses,
// SDK keys and device overrides. Built-in defaults apply where it says nothing. Keys are never
// logged.
class Configuration {
 public:
  // Reads the file; a missing file is fine, a malformed one is logged and ignored.
  static void Load(const std::filesystem::path& file);
  static void Set(const nlohmann::json& values);
  static void Clear();
  static const nlohmann::json& Values();

  // A dotted path such as "device.language"; the fallback when absent or of another type.
  static std::string GetString(const std::string& path, const std::string& fallback = "");
  static int GetInt(const std::string& path, int fallback = 0);
  static bool GetBool(const std::string& path, bool fallback = false);
  static std::optional<std::string> Find(const std::string& path);
};
