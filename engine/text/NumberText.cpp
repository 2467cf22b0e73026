#include "engine/text/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/text/DecimalDigits.h"

namespace NumberText {
namespace {
std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

template <class T>
std::optional<T> ParseInteger(const std::string& text) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  T value{};
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || ptr != t.data() + t.size() || t.empty()) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(const std::string& text) {
  const std::string t = Trim(text);
  if (t == "NaN") return std::nan("");
  if (t == "Infinity") return HUGE_VAL;
  if (t == "-Infinity") return -HUGE_VAL;
  if (t.empty()) return std::nullopt;
  for (char c : t) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
          c == 'E')) {
      return std::nullopt;
    }
  }
  char* end = nullptr;
  const double value = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size()) return std::nullopt;
  return value;
}
}  // namespace

std::string ToString(int32_t value) { return std::to_string(value); }
std::string ToString(int64_t value) { return std::to_string(value); }
std::string ToString(float value) { return General(value, 7); }
std::string ToString(double value) { return General(value, 15); }
std::string ToString(bool value) { return value ? "True" : "False"; }

std::string General(double value, int significantDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return "0";
  DecimalDigits d = DecimalDigits::Of(value, significantDigits);
  const int pointExponent = d.exponent - 1;  // scientific exponent
  std::string out = d.negative ? "-" : "";
  if (pointExponent > -5 && pointExponent < significantDigits) {
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    out += d.IntegerPart();
    if (decimals > 0) out += "." + d.FractionPart(decimals);
    return out;
  }
  out += d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int e = std::abs(pointExponent);
  out += pointExponent < 0 ? "E-" : "E+";
  if (e < 10) out += "0";
  out += std::to_string(e);
  return out;
}

std::string Fixed(double value, int decimals, int significantDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  DecimalDigits d = DecimalDigits::Of(value, significantDigits);
  d.RoundToDecimals(decimals);
  std::string out = d.negative && !d.IsZero() ? "-" : "";
  out += d.IntegerPart();
  if (decimals > 0) out += "." + d.FractionPart(decimals);
  return out;
}

std::optional<int32_t> ParseInt(const std::string& text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> ParseLong(const std::string& text) { return ParseInteger<int64_t>(text); }

std::optional<float> ParseFloat(const std::string& text) {
  auto v = ParseReal(text);
  if (!v) return std::nullopt;
  if (std::isfinite(*v) && std::fabs(*v) > 3.4028234663852886e38) return std::nullopt;
  return static_cast<float>(*v);
}

std::optional<double> ParseDouble(const std::string& text) {
  auto v = ParseReal(text);
  if (v && std::isinf(*v) && Trim(text) != "Infinity" && Trim(text) != "-Infinity") return std::nullopt;
  return v;
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string t = Trim(text);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}
}  // namespace NumberText
