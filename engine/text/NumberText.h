#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Invariant-culture number text as .NET Framework's default ToString() writes it: floats with 7
// significant digits, doubles with 15, "E+07" exponents, "True"/"False"; and the runtime's
// default parse of number text.
namespace NumberText {
std::string ToString(int32_t value);
std::string ToString(int64_t value);
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(bool value);

// Integers: white space, an optional sign and decimal digits.
std::optional<int32_t> ParseInt(const std::string& text);
std::optional<int64_t> ParseLong(const std::string& text);
// Floats and doubles: white space, an optional sign, digits with "," group separators anywhere
// before the point (the runtime checks no group sizes: "1,5" is 15), an optional fraction, an
// optional exponent ("e-5", "E+07"); or "NaN", "Infinity", "-Infinity". A value past the type's
// range is no number; one too small for it is zero.
std::optional<float> ParseFloat(const std::string& text);
std::optional<double> ParseDouble(const std::string& text);
// "True"/"False" in any letter case.
std::optional<bool> ParseBool(const std::string& text);
}  // namespace NumberText
