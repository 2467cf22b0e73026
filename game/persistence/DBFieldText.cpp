/*
 * Converts record fields to column text and back through one overload pair per type, so the
 * field's static type picks the conversion. Numbers go through NumberText in both directions. Most
 * FromText overloads parse into an optional and let Store decide whether the field changes;
 * strings and dates take their own path.
 */
#include "game/persistence/DBFieldText.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/NumberText.h"
#include "game/foundation/DateTimeExtensions.h"

namespace DBFieldText {
namespace {
// Masked values are masked anew from the parsed plain number.
template <class Value, class Parsed>
bool Store(const std::optional<Parsed>& parsed, Value& value) {
  // Returning before the assignment is what keeps the old value when parsing fails.
  if (!parsed) return false;
  value = Value(*parsed);
  return true;
}
}  // namespace

std::optional<std::string> ToText(const std::optional<std::string>& value) { return value; }
std::string ToText(bool value) { return NumberText::ToString(value); }
std::string ToText(int value) { return NumberText::ToString(static_cast<int32_t>(value)); }
std::string ToText(float value) { return NumberText::ToString(value); }
std::string ToText(double value) { return NumberText::ToString(value); }
std::string ToText(const DateTime& value) {
  // One day after the minimum date becomes 86400 seconds.
  return NumberText::ToString(DateTimeExtensions::TotalSeconds(value));
}
std::string ToText(const SafeInt& value) { return value.ToString(); }
std::string ToText(const SafeLong& value) { return value.ToString(); }
std::string ToText(const SafeFloat& value) { return value.ToString(); }
std::string ToText(const SafeDouble& value) { return value.ToString(); }

bool FromText(const std::string& text, std::optional<std::string>& value) {
  // Any text is a valid string, the empty one included, so this overload cannot fail and never
  // produces null.
  value = text;
  return true;
}

bool FromText(const std::string& text, bool& value) {
  return Store(NumberText::ParseBool(text), value);
}

bool FromText(const std::string& text, int& value) {
  return Store(NumberText::ParseInt(text), value);
}

bool FromText(const std::string& text, float& value) {
  return Store(NumberText::ParseFloat(text), value);
}

bool FromText(const std::string& text, double& value) {
  return Store(NumberText::ParseDouble(text), value);
}

bool FromText(const std::string& text, DateTime& value) {
  auto seconds = NumberText::ParseDouble(text);
  // Infinity and NaN can be held by a double but name no date, so they are turned away before the
  // date arithmetic.
  if (!seconds || !std::isfinite(*seconds)) return false;
  try {
    // 86400 gives 0001-01-02 00:00:00. A finite number can still lie beyond the calendar, and the
    // exception for that becomes an ordinary false.
    value = DateTime::MinValue().AddSeconds(*seconds);
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

bool FromText(const std::string& text, SafeInt& value) {
  return Store(NumberText::ParseInt(text), value);
}

bool FromText(const std::string& text, SafeLong& value) {
  return Store(NumberText::ParseLong(text), value);
}

bool FromText(const std::string& text, SafeFloat& value) {
  return Store(NumberText::ParseFloat(text), value);
}

bool FromText(const std::string& text, SafeDouble& value) {
  return Store(NumberText::ParseDouble(text), value);
}
}  // namespace DBFieldText
