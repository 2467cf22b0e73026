#pragma once
#include <cstdint>

#include "engine/text/DecimalDigits.h"

// A number handed to a format, keeping the type it had, since the runtime formats each type its
// own way: a float is known to 7 significant digits and a double to 15 (9 and 17 where a format
// asks for more), an integer exactly, and a negative 32-bit integer is 8 hexadecimal digits wide.
class NumberValue {
 public:
  enum class Kind { Int32, Int64, Float, Double };

  static NumberValue Of(int32_t value) { return NumberValue(Kind::Int32, value, 0); }
  static NumberValue Of(int64_t value) { return NumberValue(Kind::Int64, value, 0); }
  static NumberValue Of(float value) { return NumberValue(Kind::Float, 0, value); }
  static NumberValue Of(double value) { return NumberValue(Kind::Double, 0, value); }

  Kind kind() const { return kind_; }
  bool IsInteger() const { return kind_ == Kind::Int32 || kind_ == Kind::Int64; }
  bool IsFinite() const;
  int64_t integer() const { return integer_; }
  double real() const { return real_; }

  // Significant digits a float or double is formatted from: 7 or 15.
  int Precision() const { return kind_ == Kind::Float ? 7 : 15; }
  // Enough digits to tell any two floats or doubles apart: 9 or 17.
  int FullPrecision() const { return kind_ == Kind::Float ? 9 : 17; }
  // The digits a format works from: an integer's all, a float's or double's to `significant`.
  DecimalDigits Digits(int significant) const;
  DecimalDigits Digits() const { return Digits(Precision()); }
  // Whether `digits` read back as this float or double.
  bool ReadsBackFrom(const DecimalDigits& digits) const;

 private:
  NumberValue(Kind kind, int64_t integer, double real)
      : kind_(kind), integer_(integer), real_(real) {}

  Kind kind_;
  int64_t integer_;
  double real_;
};
