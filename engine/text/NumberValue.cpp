/*
 * Answers what a formatter asks of a number: whether it is finite, its decimal digits, and whether
 * those digits still identify it.
 */
#include "engine/text/NumberValue.h"

#include <cmath>

bool NumberValue::IsFinite() const { return IsInteger() || std::isfinite(real_); }

DecimalDigits NumberValue::Digits(int significant) const {
  return IsInteger() ? DecimalDigits::Of(integer_) : DecimalDigits::Of(real_, significant);
}

bool NumberValue::ReadsBackFrom(const DecimalDigits& digits) const {
  const double read = digits.ToDouble();
  // Both sides are narrowed: 0.1f widened to a double differs from the double 0.1, yet the digits
  // "0.1" do identify the float.
  if (kind_ == Kind::Float) return static_cast<float>(read) == static_cast<float>(real_);
  return read == real_;
}
