#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// The game's one configuration file ("quillane.json"): data folder, content and probe addresses,
// SDK keys and device overrides. Built-in defaults apply where it says nothing. Keys are never
// logged.
class Configuration {
 public:
  // Nothing a configuration holds nests deeper.
  static constexpr int kMaxNesting = 8;

  // Reads the file. A missing default file is fine; a file named on the command line that is
  // missing, a malformed file and one nested deeper than kMaxNesting are logged, and the built-in
  // defaults apply.
  static void Load(const std::filesystem::path& file, bool named = false);
  static void Set(const nlohmann::json& values);
  static void Clear();
  static const nlohmann::json& Values();

  // A dotted path such as "device.language"; the fallback when absent or of another type.
  static std::string GetString(const std::string& path, const std::string& fallback = "");
  static int GetInt(const std::string& path, int fallback = 0);
  static bool GetBool(const std::string& path, bool fallback = false);
  static std::optional<std::string> Find(const std::string& path);
};
