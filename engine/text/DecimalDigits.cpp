#include "engine/text/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

DecimalDigits DecimalDigits::Of(double value, int significant) {
  DecimalDigits d;
  d.negative = std::signbit(value) && value != 0;
  if (value == 0) {
    d.digits = "0";
    d.exponent = 1;
    return d;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
  std::string text = buffer;
  const size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  d.exponent = std::atoi(text.c_str() + e + 1) + 1;
  for (char c : mantissa) {
    if (c != '.') d.digits += c;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

void DecimalDigits::RoundToDecimals(int decimals) {
  if (IsZero()) return;
  const int keep = exponent + decimals;  // digits that stay
  if (keep >= static_cast<int>(digits.size())) return;
  if (keep < 0) {
    digits = "0";
    exponent = 1;
    return;
  }
  const bool up = digits[static_cast<size_t>(keep)] >= '5';
  digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
      digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++exponent;
    } else {
      ++digits[static_cast<size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits.empty()) {
    digits = "0";
    exponent = 1;
  }
}

std::string DecimalDigits::IntegerPart() const {
  if (IsZero() || exponent <= 0) return "0";
  std::string out;
  for (int i = 0; i < exponent; ++i) {
    out += i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
  }
  return out;
}

std::string DecimalDigits::FractionPart(int decimals) const {
  std::string out;
  for (int i = 0; i < decimals; ++i) {
    const int index = exponent + i;
    const bool inside = !IsZero() && index >= 0 && index < static_cast<int>(digits.size());
    out += inside ? digits[static_cast<size_t>(index)] : '0';
  }
  return out;
}
