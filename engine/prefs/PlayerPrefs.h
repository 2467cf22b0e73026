#pragma once
#include <filesystem>
#include <string>

// Key-value preferences in "prefs.json" in the data folder. Loaded on first use; Save writes the
// file atomically (temp file, fsync, rename), so a crash leaves the old or the new file whole.
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Forgets what is in memory, so the next read loads the file again.
  static void Unload();
  static std::filesystem::path FilePath();
};
