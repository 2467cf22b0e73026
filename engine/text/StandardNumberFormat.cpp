/*
 * Writes a finite number in one of the single-letter standard formats. FormatStandard separates
 * the letter from its case, takes the number's decimal digits at a width suited to the format,
 * rounds them and hands them to a layout helper. The helpers share one reading of DecimalDigits:
 * scale is the number of digits before the point, so "12345" with scale 2 is 12.345 and its
 * exponent is scale - 1. Rounding has to come before layout, because FixedDigits and Scientific
 * only pick digits and do not round.
 */
#include "engine/text/StandardNumberFormat.h"

#include "engine/text/ExponentText.h"
#include "engine/text/FormatError.h"
#include "engine/text/InvariantSymbols.h"

namespace {
using namespace InvariantSymbols;

// Positions outside the stored digits read as '0'. This supplies trailing zeros, and also the
// zeros after the point of a small number, whose indexes start below zero.
char DigitAt(const DecimalDigits& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size())
             ? d.digits[static_cast<size_t>(index)]
             : '0';
}

std::string IntegerDigits(const DecimalDigits& d, bool grouped) {
  if (d.scale <= 0) return "0";
  std::string out;
  for (int i = 0; i < d.scale; ++i) {
    out += DigitAt(d, i);
    // Counts the digits still to come, so groups are measured from the point: 1234567 gets a
    // separator with 6 and with 3 left, giving "1,234,567".
    const int left = d.scale - 1 - i;
    if (grouped && left > 0 && left % kGroupSize == 0) out += kGroupSeparator;
  }
  return out;
}

// Fixed-point digits without a sign: "1234.50", or "1,234.50" grouped.
std::string FixedDigits(const DecimalDigits& d, int decimals, bool grouped) {
  std::string out = IntegerDigits(d, grouped);
  if (decimals > 0) {
    out += kDecimalPoint;
    // With digits "5", scale -2 and 3 decimals the indexes are -2, -1 and 0, which gives "0.005".
    for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
  }
  return out;
}

std::string Sign(const DecimalDigits& d) { return d.negative ? std::string(1, kNegativeSign) : ""; }

// Fixed point while the exponent lies in -5 < e < maxDigits, scientific with at least two
// exponent digits otherwise; no trailing zeros either way.
std::string General(const DecimalDigits& d, int maxDigits, char exponentLetter) {
  // The exponent is scale - 1, so 0.0001 (scale -3) stays fixed and 0.00001 (scale -4) becomes
  // "1E-05".
  const bool scientific = d.scale > maxDigits || d.scale < -3;
  const int integerDigits = scientific ? 1 : d.scale;
  std::string out = Sign(d);
  int next = 0;
  if (integerDigits > 0) {
    for (; next < integerDigits; ++next) out += DigitAt(d, next);
  } else {
    out += '0';
  }
  if (next < static_cast<int>(d.digits.size())) {
    out += kDecimalPoint;
    // A negative scale is the count of zeros between the point and the first digit: 0.0001 has
    // scale -3 and gets three. Scientific form starts from 1 and adds none.
    for (int zeros = integerDigits; zeros < 0; ++zeros) out += '0';
    out.append(d.digits, static_cast<size_t>(next));
  }
  if (scientific) out += ExponentText(d.scale - 1, exponentLetter, 2, true);
  return out;
}

// One digit, the point and `digits` - 1 more, then an exponent of at least three digits.
std::string Scientific(const DecimalDigits& d, int digits, char exponentLetter) {
  std::string out = Sign(d);
  out += DigitAt(d, 0);
  if (digits > 1) out += kDecimalPoint;
  for (int i = 1; i < digits; ++i) out += DigitAt(d, i);
  // Zero has no leading digit to take an exponent from, so its exponent is set to 0.
  return out + ExponentText(d.IsZero() ? 0 : d.scale - 1, exponentLetter, 3, true);
}

std::string Decimal(const NumberValue& value, int precision) {
  DecimalDigits d = DecimalDigits::Of(value.integer());
  std::string digits = d.IsZero() ? "0" : IntegerDigits(d, false);
  // The size is cast to int so that a precision of -1 compares as less and adds no padding;
  // compared as unsigned it would be huge.
  if (static_cast<int>(digits.size()) < precision) {
    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
  }
  // The sign stays outside the padding: -42 with precision 5 is "-00042".
  return Sign(d) + digits;
}

std::string Hexadecimal(const NumberValue& value, int precision, bool upper) {
  // A negative number shows its two's complement in the width of its own type.
  uint64_t bits = static_cast<uint64_t>(value.integer());
  // The value is held sign-extended to 64 bits. Without the mask an Int32 of -1 would show sixteen
  // F digits and not eight.
  if (value.kind() == NumberValue::Kind::Int32) bits &= 0xFFFFFFFFu;
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  // The body runs at least once so that zero gives "0". The lowest digit comes first, hence the
  // insertion at the front.
  do {
    out.insert(out.begin(), alphabet[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(out.size()) < precision) {
    out.insert(0, static_cast<size_t>(precision) - out.size(), '0');
  }
  return out;
}

// The round-trip format of the runtime the game was written for: the usual digits when they read
// back as the value, all the digits the type can need otherwise.
std::string RoundTrip(const NumberValue& value, char exponentLetter) {
  DecimalDigits d = value.Digits();
  int digits = value.Precision();
  // One third as a double does not read back from 15 digits, so 17 are used. The chosen count also
  // moves the point at which General turns to scientific form.
  if (!value.ReadsBackFrom(d)) {
    digits = value.FullPrecision();
    d = value.Digits(digits);
  }
  return General(d, digits, exponentLetter);
}

[[noreturn]] void Invalid(char specifier) {
  throw FormatError(std::string("Format specifier was invalid: '") + specifier + "'");
}
}  // namespace

std::string FormatStandard(const NumberValue& value, char specifier, int precision) {
  const bool lower = specifier >= 'a' && specifier <= 'z';
  const char kind = lower ? static_cast<char>(specifier - 'a' + 'A') : specifier;
  const char exponentLetter = lower ? 'e' : 'E';
  const bool integer = value.IsInteger();
  switch (kind) {
    case 'D':
      if (!integer) Invalid(specifier);
      return Decimal(value, precision);
    case 'X':
      if (!integer) Invalid(specifier);
      return Hexadecimal(value, precision, !lower);
    case 'R':
      if (integer) Invalid(specifier);
      return RoundTrip(value, exponentLetter);
    case 'G': {
      // An integer without a useful precision shows all its digits and never turns to scientific
      // form; "G0" counts as "G".
      if (integer && precision < 1) return Decimal(value, -1);
      // Past the usual digits, the runtime works from all the digits the type can need.
      const bool full = !integer && precision > value.Precision();
      DecimalDigits d = value.Digits(full ? value.FullPrecision() : value.Precision());
      const int digits = precision >= 1 ? precision : value.Precision();
      // Digits ignores its argument for an integer, so this call is what shortens one: 12345 with
      // "G2" becomes "1.2E+04".
      d.Round(digits);
      return General(d, digits, exponentLetter);
    }
    case 'E': {
      // Uses >= where G uses >, because E shows one digit before the point as well: a double with
      // "E15" needs 16 digits, one more than the usual 15.
      const bool full = !integer && precision >= value.Precision();
      DecimalDigits d = value.Digits(full ? value.FullPrecision() : value.Precision());
      const int digits = (precision < 0 ? 6 : precision) + 1;
      d.Round(digits);
      return Scientific(d, digits, exponentLetter);
    }
    case 'C':
    case 'F':
    case 'N':
    case 'P': {
      DecimalDigits d = value.Digits();
      // Moving the point two places multiplies by 100 without floating-point error: 0.125 goes
      // from scale 0 to 2 and prints "12.50 %". It must precede the rounding, which counts
      // decimals of the percentage.
      if (kind == 'P' && !d.IsZero()) d.scale += 2;
      const int decimals = precision < 0 ? 2 : precision;
      // Round takes a count of digits from the first one, not of decimals: 1234.567 with 2
      // decimals keeps 4 + 2 digits, giving "1234.57".
      d.Round(d.scale + decimals);
      const std::string digits = FixedDigits(d, decimals, kind != 'F');
      if (kind == 'C') {
        // Parentheses take the place of the minus sign.
        return d.negative ? "(" + std::string(kCurrency) + digits + ")" : kCurrency + digits;
      }
      return Sign(d) + digits + (kind == 'P' ? std::string(" ") + kPercent : "");
    }
    default:
      Invalid(specifier);
  }
}
