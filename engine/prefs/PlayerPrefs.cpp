/*
 * Keeps one JSON object of preferences in memory, filled from disk the first time a read or change
 * needs it. Both go through Values(), which does that load, and changes mark the state dirty.
 * Nothing reaches the disk until Save, which writes the whole object and only when it is dirty.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/res/AtomicFile.h"
#include "engine/res/JsonText.h"

namespace {
struct PrefsState {
  bool loaded = false;
  bool dirty = false;
  nlohmann::json values = nlohmann::json::object();
};
PrefsState& S() {
  static PrefsState state;
  return state;
}

nlohmann::json& Values() {
  auto& s = S();
  if (!s.loaded) {
    // Set before the read, so a missing or malformed file is tried once per load, not on each
    // access. A missing file gives an empty object without a log.
    s.loaded = true;
    s.values = nlohmann::json::object();
    if (auto text = AtomicFile::Read(PlayerPrefs::FilePath())) {
      nlohmann::json parsed;
      if (JsonText::Parse(*text, parsed) && parsed.is_object()) {
        s.values = std::move(parsed);
      } else {
        Debug::LogError("PlayerPrefs: " + PlayerPrefs::FilePath().string() +
                        " is not valid JSON; starting with empty preferences");
      }
    }
  }
  return s.values;
}

void Put(const std::string& key, nlohmann::json value) {
  Values()[key] = std::move(value);
  S().dirty = true;
}
}  // namespace

std::filesystem::path PlayerPrefs::FilePath() {
  return std::filesystem::path(Application::persistentDataPath()) / "prefs.json";
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  auto& v = Values();
  auto it = v.find(key);
  return it != v.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  auto& v = Values();
  auto it = v.find(key);
  // Integers are not converted: a stored 3 gives defaultValue, a stored 3.0 gives 3.
  return it != v.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto& v = Values();
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
// Stored as a double so that the file always reads back as a float, whole numbers included.
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Put(key, nlohmann::json(static_cast<double>(value)));
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Values().erase(key) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  // Values() marks the state as loaded; otherwise the next access would read the old file back
  // over the empty object.
  Values() = nlohmann::json::object();
  S().dirty = true;
}

void PlayerPrefs::Save() {
  if (!S().loaded || !S().dirty) return;
  // After a failed write dirty stays set, so a later Save tries again.
  if (AtomicFile::Write(FilePath(), Values().dump(2))) S().dirty = false;
}

// Changes not yet saved are dropped too.
void PlayerPrefs::Unload() { S() = PrefsState(); }
