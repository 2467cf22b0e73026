#pragma once
#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/Vector.h"

// Reading stored asset fields: a field the asset does not store keeps its code default; a field
// of the wrong type is logged and keeps it too. A number past what its type holds is taken as the
// nearest it can hold.
namespace JsonFields {

template <class T>
void Read(const nlohmann::json& stored, const char* key, T& field);

// A number with a sane range: a stored value outside [min, max] is logged and clamped into it,
// since nothing checks the values an asset stores (a life count of two billion would build two
// billion hearts).
template <class T>
void Read(const nlohmann::json& stored, const char* key, T& field, T min, T max) {
  Read(stored, key, field);
  if (field >= min && field <= max) return;
  const T clamped = std::clamp(field, min, max);
  std::ostringstream message;
  message << "Asset field '" << key << "' holds " << field << ", outside " << min << " to " << max
          << "; " << clamped << " is used";
  Debug::LogWarning(message.str());
  field = clamped;
}

void ReadValue(const nlohmann::json& value, int& out);
void ReadValue(const nlohmann::json& value, int64_t& out);
void ReadValue(const nlohmann::json& value, float& out);
void ReadValue(const nlohmann::json& value, double& out);
void ReadValue(const nlohmann::json& value, bool& out);
void ReadValue(const nlohmann::json& value, std::string& out);
// [x, y, z] or {"x":..,"y":..,"z":..}
void ReadValue(const nlohmann::json& value, Vector3& out);
void ReadValue(const nlohmann::json& value, Vector2& out);
// [r, g, b, a] or {"r":..,"g":..,"b":..,"a":..}
void ReadValue(const nlohmann::json& value, Color& out);

// Records with their own Deserialize(const json&) member read themselves.
template <class T>
auto ReadValue(const nlohmann::json& value, T& out) -> decltype(out.Deserialize(value), void()) {
  if (!value.is_object())
    throw nlohmann::json::type_error::create(302, "expected an object", &value);
  out.Deserialize(value);
}

template <class T>
void ReadValue(const nlohmann::json& value, std::vector<T>& out) {
  if (!value.is_array()) throw nlohmann::json::type_error::create(302, "expected an array", &value);
  std::vector<T> items;
  for (const auto& item : value) {
    T element{};
    ReadValue(item, element);
    items.push_back(std::move(element));
  }
  out = std::move(items);
}

template <class T>
void Read(const nlohmann::json& stored, const char* key, T& field) {
  auto it = stored.find(key);
  if (it == stored.end() || it->is_null()) return;
  T value = field;
  try {
    ReadValue(*it, value);
    field = std::move(value);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Asset field '") + key +
                    "' has the wrong type; keeping its default (" + e.what() + ")");
  }
}

}  // namespace JsonFields
