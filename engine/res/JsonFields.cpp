/*
 * Converts single JSON values to engine types, throwing a type_error when the kind does not fit.
 * The vector and colour readers build on Component, which in turn uses the float reader, so number
 * checks and clamping are the same for them.
 */
#include "engine/res/JsonFields.h"

#include <cfloat>
#include <climits>
#include <cstdint>

namespace JsonFields {
namespace {
// Takes the component by index from an array or by key from an object. A missing one is 0, so [1,
// 2] read as a Vector3 gives (1, 2, 0); one that is present but not a number throws.
float Component(const nlohmann::json& value, size_t index, const char* key) {
  float component = 0.f;
  if (value.is_array()) {
    if (index < value.size()) ReadValue(value[index], component);
    return component;
  }
  if (value.is_object()) {
    if (value.contains(key)) ReadValue(value[key], component);
    return component;
  }
  throw nlohmann::json::type_error::create(302, "expected an array or an object", &value);
}
}  // namespace

void ReadValue(const nlohmann::json& value, int& out) {
  if (!value.is_number_integer())
    throw nlohmann::json::type_error::create(302, "expected an integer", &value);
  if (value.is_number_unsigned()) {
    // Compared as unsigned, so a huge value cannot turn negative before the clamp: 3000000000
    // becomes 2147483647.
    out = static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT_MAX));
  } else {
    out = static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), INT_MIN, INT_MAX));
  }
}
void ReadValue(const nlohmann::json& value, int64_t& out) {
  if (!value.is_number_integer())
    throw nlohmann::json::type_error::create(302, "expected an integer", &value);
  out = value.get<int64_t>();
}
void ReadValue(const nlohmann::json& value, float& out) {
  if (!value.is_number())
    throw nlohmann::json::type_error::create(302, "expected a number", &value);
  // Clamped while still a double, because converting one beyond float's range is undefined; 1e39
  // becomes FLT_MAX. Integers are accepted as well.
  out = static_cast<float>(std::clamp(value.get<double>(), double{-FLT_MAX}, double{FLT_MAX}));
}
void ReadValue(const nlohmann::json& value, double& out) {
  if (!value.is_number())
    throw nlohmann::json::type_error::create(302, "expected a number", &value);
  out = value.get<double>();
}
void ReadValue(const nlohmann::json& value, bool& out) {
  if (!value.is_boolean())
    throw nlohmann::json::type_error::create(302, "expected a boolean", &value);
  out = value.get<bool>();
}
void ReadValue(const nlohmann::json& value, std::string& out) {
  if (!value.is_string())
    throw nlohmann::json::type_error::create(302, "expected a string", &value);
  out = value.get<std::string>();
}
void ReadValue(const nlohmann::json& value, Vector3& out) {
  // All components are read before the assignment, so a throw leaves out unchanged.
  out = {Component(value, 0, "x"), Component(value, 1, "y"), Component(value, 2, "z")};
}
void ReadValue(const nlohmann::json& value, Vector2& out) {
  out = {Component(value, 0, "x"), Component(value, 1, "y")};
}
void ReadValue(const nlohmann::json& value, Color& out) {
  // An array without a fourth entry is opaque: [1, 0.5, 0] gets alpha 1.
  out = {Component(value, 0, "r"), Component(value, 1, "g"), Component(value, 2, "b"),
         value.is_array() && value.size() < 4 ? 1.f : Component(value, 3, "a")};
}
}  // namespace JsonFields
