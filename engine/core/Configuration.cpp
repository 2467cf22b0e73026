/*
 * Holds one process-wide JSON object and answers typed lookups by dotted path. Load and Set merge
 * into what is already held, so later values win and untouched keys stay. The getters share Lookup
 * and return the fallback on a missing key or a wrong type.
 */
#include "engine/core/Configuration.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/res/AtomicFile.h"
#include "engine/res/JsonText.h"

namespace {
nlohmann::json& Values() {
  static nlohmann::json values = nlohmann::json::object();
  return values;
}

const nlohmann::json* Lookup(const std::string& path) {
  const nlohmann::json* node = &Values();
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    // For "device.language" the first pass takes "device" and the second "language". With no dot
    // left the length is huge, and substr cuts it at the end of the text.
    const std::string key = path.substr(start, dot - start);
    if (!node->is_object() || !node->contains(key)) return nullptr;
    node = &(*node)[key];
    if (dot == std::string::npos) return node;
    start = dot + 1;
  }
}
}  // namespace

void Configuration::Load(const std::filesystem::path& file, bool named) {
  const auto text = AtomicFile::Read(file);
  if (!text) {
    if (named) {
      Debug::LogError("Configuration file " + file.string() +
                      " cannot be read; the built-in defaults apply");
    }
    return;
  }
  nlohmann::json parsed;
  std::string error;
  if (!JsonText::Parse(*text, parsed, &error, kMaxNesting)) {
    Debug::LogError("Configuration file " + file.string() + " is refused (" + error +
                    "); the built-in defaults apply");
    return;
  }
  if (!parsed.is_object()) {
    Debug::LogError("Configuration file " + file.string() + " is not a JSON object; ignored");
    return;
  }
  // Reached only by a well-formed object, so a refused file leaves the held values as they were.
  Set(parsed);
}

// Nested objects merge key by key, other values replace the old one, and a null removes its key.
void Configuration::Set(const nlohmann::json& values) { ::Values().merge_patch(values); }
void Configuration::Clear() { ::Values() = nlohmann::json::object(); }
const nlohmann::json& Configuration::Values() { return ::Values(); }

std::optional<std::string> Configuration::Find(const std::string& path) {
  const auto* node = Lookup(path);
  if (!node || !node->is_string()) return std::nullopt;
  return node->get<std::string>();
}

std::string Configuration::GetString(const std::string& path, const std::string& fallback) {
  return Find(path).value_or(fallback);
}

int Configuration::GetInt(const std::string& path, int fallback) {
  const auto* node = Lookup(path);
  // A number written with a fraction, such as 2.5, gives the fallback rather than being rounded.
  return node && node->is_number_integer() ? node->get<int>() : fallback;
}

bool Configuration::GetBool(const std::string& path, bool fallback) {
  const auto* node = Lookup(path);
  return node && node->is_boolean() ? node->get<bool>() : fallback;
}
