/*
 * Converts numbers to and from decimal digits with a separate scale, and rounds on those digits.
 * Each path that can leave trailing zeros ends in DropTrailingZeros, so equal values get the same
 * form.
 */
#include "engine/text/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// 1200 arrives as "1200" with scale 4 and becomes "12", still scale 4. If no digit is left, sign
// and scale are reset too.
void DropTrailingZeros(DecimalDigits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d = DecimalDigits{};
}
}  // namespace

DecimalDigits DecimalDigits::Of(double value, int significant) {
  DecimalDigits d;
  if (value == 0) return d;
  // to_chars rather than printf: the C library's point follows the process locale.
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific, significant - 1);
  const std::string text(buffer, written.ptr);
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  // Scientific text has one digit before the point and this form has none, hence the + 1: 1234.5
  // is written with e+03 and gets scale 4, 0.12345 x 10^4.
  d.scale = std::atoi(text.c_str() + e + 1) + 1;
  d.negative = value < 0;
  DropTrailingZeros(d);
  return d;
}

DecimalDigits DecimalDigits::Of(int64_t value) {
  DecimalDigits d;
  // The magnitude of the most negative value only fits unsigned.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  d.digits = std::to_string(magnitude);
  d.scale = static_cast<int>(d.digits.size());
  d.negative = value < 0;
  DropTrailingZeros(d);
  return d;
}

void DecimalDigits::Round(int count) {
  if (count >= static_cast<int>(digits.size())) return;
  // With count 0 the first digit decides, so 0.7 rounds to 1; a negative count never rounds up.
  const bool up = count >= 0 && digits[static_cast<size_t>(count)] >= '5';
  digits.resize(static_cast<size_t>(std::max(count, 0)));
  if (up) {
    while (!digits.empty() && digits.back() == '9') digits.pop_back();
    // All kept digits were nines: 0.996 to two digits drops "99" and becomes "1" with scale 1,
    // which is 1.
    if (digits.empty()) {
      digits = "1";
      ++scale;
    } else {
      ++digits.back();
    }
  }
  DropTrailingZeros(*this);
}

double DecimalDigits::ToDouble() const {
  if (IsZero()) return 0;
  const std::string text = "0." + digits + "e" + std::to_string(scale);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}
