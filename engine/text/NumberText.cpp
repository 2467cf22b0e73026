/*
 * Turns numbers and booleans into text and back. Floats and doubles are written through
 * FormatNumber with an empty format. Integer parsing trims and checks the sign itself, then leaves
 * digits and range to from_chars. Real parsing first has ReadReal check the text and rewrite it
 * into a form from_chars accepts; ParseReal converts that, and ParseFloat narrows its result. A
 * parse that fails gives nullopt and does not throw.
 */
#include "engine/text/NumberText.h"

#include <charconv>
#include <cmath>

#include "engine/text/InvariantSymbols.h"
#include "engine/text/NumberFormat.h"

namespace NumberText {
namespace {
// The runtime's white space: tab, line feed, vertical tab, form feed, carriage return, space.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsWhite(text[b])) ++b;
  while (e > b && IsWhite(text[e - 1])) --e;
  return text.substr(b, e - b);
}

template <class T>
std::optional<T> ParseInteger(const std::string& text) {
  std::string t = Trim(text);
  // from_chars takes a minus but no plus, and nothing but digits after either.
  const bool minus = !t.empty() && t[0] == '-';
  if (!t.empty() && (minus || t[0] == '+')) t.erase(0, 1);
  // Stops a second sign: "+-5" has become "-5" here, which from_chars would otherwise accept.
  if (t.empty() || !IsDigit(t[0])) return std::nullopt;
  // The minus goes back on before the conversion because the lowest value has no positive twin:
  // -2147483648 fits an int32_t, 2147483648 does not.
  if (minus) t.insert(0, 1, '-');
  T value{};
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // An overflow sets ec; trailing characters, as in "12a", leave ptr short of the end. Both are
  // refused.
  if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
  return value;
}

// The number text without its group separators, and the power of ten of its leading digit,
// which tells a number too large for a double from one too small.
struct RealText {
  std::string plain;
  // 123.4 has 3 and 0.001 has -2; an exponent is added on top.
  long magnitude = 0;
};

// Walks the text once: white space, sign, digits with separators and point, exponent, white space.
// Gives nullopt if no digit was seen or anything is left over.
std::optional<RealText> ReadReal(const std::string& text) {
  RealText r;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsWhite(text[i])) ++i;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') r.plain += '-';
    ++i;
  }
  bool digits = false, point = false, significant = false;
  long placesBeforePoint = 0, zerosAfterPoint = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digits = true;
      significant = significant || c != '0';
      // Leading zeros do not count, so "007" has one place before the point.
      if (!point && significant) ++placesBeforePoint;
      if (point && !significant) ++zerosAfterPoint;
      r.plain += c;
    } else if (c == InvariantSymbols::kGroupSeparator && digits && !point) {
      // Separators are dropped, since from_chars would stop at one. "1,234.5" becomes "1234.5",
      // while ",5" and "1.5,0" end the loop at the comma and are refused.
      continue;
    } else if (c == InvariantSymbols::kDecimalPoint && !point) {
      point = true;
      r.plain += c;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    // An "e" without digits after it is not an exponent, and so not part of a number.
    size_t j = i + 1;
    const bool negative = j < n && text[j] == '-';
    if (j < n && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < n && IsDigit(text[j])) {
      r.plain += 'e';
      if (negative) r.plain += '-';
      for (; j < n && IsDigit(text[j]); ++j) {
        r.plain += text[j];
        // The cap keeps a long run of exponent digits from overflowing; only the sign of the
        // magnitude matters later, and plain keeps all the digits.
        exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
      }
      if (negative) exponent = -exponent;
      i = j;
    }
  }
  while (i < n && IsWhite(text[i])) ++i;
  // An "e" that was not taken as an exponent is still unread here, so "1e" is refused.
  if (i != n) return std::nullopt;
  r.magnitude = (placesBeforePoint > 0 ? placesBeforePoint : -zerosAfterPoint) + exponent;
  return r;
}

std::optional<double> ParseReal(const std::string& text) {
  const auto real = ReadReal(text);
  if (!real) {
    // The names hold no leading digits, so they reach this point after ReadReal refuses them. They
    // are matched with exact letter case.
    const std::string t = Trim(text);
    if (t == InvariantSymbols::kNaN) return std::nan("");
    if (t == InvariantSymbols::kPositiveInfinity) return HUGE_VAL;
    if (t == InvariantSymbols::kNegativeInfinity) return -HUGE_VAL;
    return std::nullopt;
  }
  const std::string& plain = real->plain;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same error. "1e400" has magnitude 401
    // and is refused; "1e-400" has -399 and becomes zero, keeping its sign.
    if (real->magnitude > 0) return std::nullopt;
    return plain[0] == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc() || ptr != plain.data() + plain.size()) return std::nullopt;
  return value;
}
}  // namespace

std::string ToString(int32_t value) { return std::to_string(value); }
std::string ToString(int64_t value) { return std::to_string(value); }
std::string ToString(float value) { return FormatNumber(NumberValue::Of(value), ""); }
std::string ToString(double value) { return FormatNumber(NumberValue::Of(value), ""); }
std::string ToString(bool value) { return value ? "True" : "False"; }

std::optional<int32_t> ParseInt(const std::string& text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> ParseLong(const std::string& text) { return ParseInteger<int64_t>(text); }

std::optional<float> ParseFloat(const std::string& text) {
  // Read as a double and narrowed, as the runtime reads a float.
  const auto value = ParseReal(text);
  if (!value) return std::nullopt;
  const float narrowed = static_cast<float>(*value);
  // "1e39" is finite as a double but infinite as a float, so it is refused; a text that says
  // "Infinity" passes.
  if (std::isinf(narrowed) && !std::isinf(*value)) return std::nullopt;
  return narrowed;
}

std::optional<double> ParseDouble(const std::string& text) { return ParseReal(text); }

std::optional<bool> ParseBool(const std::string& text) {
  std::string t = Trim(text);
  for (char& c : t) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}
}  // namespace NumberText
