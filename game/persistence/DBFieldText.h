#pragma once
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/foundation/SafeDouble.h"
#include "game/foundation/SafeFloat.h"
#include "game/foundation/SafeInt.h"
#include "game/foundation/SafeLong.h"

// The text a record field is stored as, and back, always in the invariant culture. Dates are
// seconds since 0001-01-01 00:00:00 on the value's own clock reading; masked numbers are their
// plain number. A null string has no text.
namespace DBFieldText {
std::optional<std::string> ToText(const std::optional<std::string>& value);
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(const DateTime& value);
std::string ToText(const SafeInt& value);
std::string ToText(const SafeLong& value);
std::string ToText(const SafeFloat& value);
std::string ToText(const SafeDouble& value);

// False, with the value left as it was, when the text does not convert to the type (a date out
// of range included).
bool FromText(const std::string& text, std::optional<std::string>& value);
bool FromText(const std::string& text, bool& value);
bool FromText(const std::string& text, int& value);
bool FromText(const std::string& text, float& value);
bool FromText(const std::string& text, double& value);
bool FromText(const std::string& text, DateTime& value);
bool FromText(const std::string& text, SafeInt& value);
bool FromText(const std::string& text, SafeLong& value);
bool FromText(const std::string& text, SafeFloat& value);
bool FromText(const std::string& text, SafeDouble& value);
}  // namespace DBFieldText
