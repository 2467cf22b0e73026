#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Invariant-culture number text as .NET Framework's default ToString() writes it: floats with 7
// significant digits, doubles with 15, "E+07" exponents, "True"/"False"; and the parse of it.
namespace NumberText {
std::string ToString(int32_t value);
std::string ToString(int64_t value);
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(bool value);

// General ("G") format with the given number of significant digits.
std::string General(double value, int significantDigits);
// Fixed ("F") format: the value as known to `significantDigits` digits, rounded half away from
// zero to `decimals` places, as the runtime does.
std::string Fixed(double value, int decimals, int significantDigits);

// Invariant parse with surrounding white space allowed; nullopt when the text is not a number.
std::optional<int32_t> ParseInt(const std::string& text);
std::optional<int64_t> ParseLong(const std::string& text);
std::optional<float> ParseFloat(const std::string& text);
std::optional<double> ParseDouble(const std::string& text);
// "True"/"False" in any letter case.
std::optional<bool> ParseBool(const std::string& text);
}  // namespace NumberText
