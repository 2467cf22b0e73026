#pragma once

// The invariant culture's number symbols, in UTF-8.
namespace InvariantSymbols {
inline constexpr char kDecimalPoint = '.';
inline constexpr char kGroupSeparator = ',';
inline constexpr int kGroupSize = 3;
inline constexpr char kNegativeSign = '-';
inline constexpr char kPositiveSign = '+';
inline constexpr const char* kPercent = "%";
inline constexpr const char* kPerMille = "\xE2\x80\xB0";  // U+2030
inline constexpr const char* kCurrency = "\xC2\xA4";      // U+00A4, the sign of no currency
inline constexpr const char* kNaN = "NaN";
inline constexpr const char* kPositiveInfinity = "Infinity";
inline constexpr const char* kNegativeInfinity = "-Infinity";
}  // namespace InvariantSymbols
