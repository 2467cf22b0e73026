#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/Format.h"

// What the runtime the game was written for (.NET Framework, invariant culture) writes for each
// standard format; most rows are the runtime's own documented examples.
TEST(StandardNumberFormatTest, EveryStandardFormatWritesWhatTheRuntimeWrites) {
  const int64_t int64Min = std::numeric_limits<int64_t>::min();
  const double pi = 3.14159265358979323846;
  struct Case {
    std::string actual, expected;
  } cases[] = {
      // C: the invariant culture's sign of no currency, negatives in parentheses.
      {Format("{0:C}", 123.456),
       "\xC2\xA4"
       "123.46"},
      {Format("{0:C3}", -123.456),
       "(\xC2\xA4"
       "123.456)"},
      {Format("{0:C}", 1234),
       "\xC2\xA4"
       "1,234.00"},
      {Format("{0:c0}", 1234567.5),
       "\xC2\xA4"
       "1,234,568"},
      // D: integers only, at least the precision's digits.
      {Format("{0:D}", 1234), "1234"},
      {Format("{0:D6}", -1234), "-001234"},
      {Format("{0:d3}", 7), "007"},
      {Format("{0:D}", int64Min), "-9223372036854775808"},
      {Format("{0:D0}", 0), "0"},
      // E: one digit, the point, 6 (or the precision) more, and an exponent of three digits.
      {Format("{0:E}", 1052.0329112756), "1.052033E+003"},
      {Format("{0:e2}", -1052.0329112756), "-1.05e+003"},
      {Format("{0:E2}", 0.1), "1.00E-001"},
      {Format("{0:E0}", 12345), "1E+004"},
      {Format("{0:E}", 654321), "6.543210E+005"},
      {Format("{0:e3}", 0.0), "0.000e+000"},
      {Format("{0:E}", 0.1f), "1.000000E-001"},
      {Format("{0:E16}", 1.0 / 3.0), "3.3333333333333331E-001"},
      {Format("{0:E8}", 1.0f / 3.0f), "3.33333343E-001"},
      // F: fixed point, 2 decimals by default, half away from zero on the value's usual digits.
      {Format("{0:F}", 1234.567), "1234.57"},
      {Format("{0:F1}", 1234), "1234.0"},
      {Format("{0:F4}", -1234.56), "-1234.5600"},
      {Format("{0:F2}", 2.675), "2.68"},
      {Format("{0:F0}", 2.5), "3"},
      {Format("{0:F0}", 0.5), "1"},
      {Format("{0:F2}", -0.001), "0.00"},
      {Format("{0:F2}", 0.5f), "0.50"},
      {Format("{0:F20}", 0.1), "0.10000000000000000000"},
      {Format("{0:F10}", 0.1f), "0.1000000000"},
      // G: fixed while the exponent is above -5 and below the precision, else scientific.
      {Format("{0:G}", -123.456), "-123.456"},
      {Format("{0:G4}", 123.4546), "123.5"},
      {Format("{0:G}", -1.234567890e-25), "-1.23456789E-25"},
      {Format("{0:G3}", 12345), "1.23E+04"},
      {Format("{0:g3}", 12345), "1.23e+04"},
      {Format("{0:G}", 2147483647), "2147483647"},
      {Format("{0:G0}", 0.1), "0.1"},
      {Format("{0:G}", 1e15), "1E+15"},
      {Format("{0:G}", 123456789012345678.0), "1.23456789012346E+17"},
      {Format("{0:G}", 0.0001), "0.0001"},
      {Format("{0:G}", 0.00001), "1E-05"},
      {Format("{0:G}", pi), "3.14159265358979"},
      {Format("{0:G17}", 0.1), "0.10000000000000001"},
      {Format("{0:G9}", 0.1f), "0.100000001"},
      {Format("{0:G}", 1e7f), "1E+07"},
      {Format("{0:G2}", 0.0), "0"},
      // N: groups of three, 2 decimals by default.
      {Format("{0:N}", 1234.567), "1,234.57"},
      {Format("{0:N1}", 1234), "1,234.0"},
      {Format("{0:N3}", -1234.56), "-1,234.560"},
      {Format("{0:N0}", -0.4), "0"},
      {Format("{0:N0}", -0.5), "-1"},
      {Format("{0:N2}", 1234567.0), "1,234,567.00"},
      {Format("{0:N0}", 999.5), "1,000"},
      // P: times 100, grouped, a space before the sign.
      {Format("{0:P}", 1), "100.00 %"},
      {Format("{0:P1}", -0.39678), "-39.7 %"},
      {Format("{0:P0}", 10000000), "1,000,000,000 %"},
      {Format("{0:P}", 0.42), "42.00 %"},
      {Format("{0:P}", 654321), "65,432,100.00 %"},
      {Format("{0:p0}", 0.125), "13 %"},
      // R: the usual digits when they read back, else all a double (17) or a float (9) needs.
      {Format("{0:R}", 123456789.12345678), "123456789.12345678"},
      {Format("{0:R}", pi), "3.1415926535897931"},
      {Format("{0:R}", 0.1), "0.1"},
      {Format("{0:R}", 1.0f / 3.0f), "0.333333343"},
      {Format("{0:R}", 0.1f), "0.1"},
      {Format("{0:R}", 1e16), "1E+16"},
      {Format("{0:r}", 1e-7), "1e-07"},
      // X: integers only, two's complement in the width of the type.
      {Format("{0:X}", 255), "FF"},
      {Format("{0:x}", 255), "ff"},
      {Format("{0:x4}", 255), "00ff"},
      {Format("{0:X}", -1), "FFFFFFFF"},
      {Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF"},
      {Format("{0:X8}", 0), "00000000"},
      // Zero has no sign, whatever its bits.
      {Format("{0:F1}", -0.0), "0.0"},
      {Format("{0:G}", -0.0f), "0"},
      // NaN and the infinities whatever the format, even one a number could not take.
      {Format("{0:F2}", std::nan("")), "NaN"},
      {Format("{0:E}", HUGE_VAL), "Infinity"},
      {Format("{0:N}", -HUGE_VALF), "-Infinity"},
      {Format("{0:Q}", std::nan("")), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StandardNumberFormatTest, AFormatTheNumberCannotTakeIsAFormatError) {
  EXPECT_THROW(Format("{0:Q}", 1), FormatError) << "no such standard format";
  EXPECT_THROW(Format("{0:D}", 1.5), FormatError) << "D is for integers";
  EXPECT_THROW(Format("{0:X2}", 1.5f), FormatError) << "X is for integers";
  EXPECT_THROW(Format("{0:R}", 1), FormatError) << "R is for floats and doubles";
}

TEST(StandardNumberFormatTest, PrecisionReachesNinetyNine) {
  const std::string text = Format("{0:F99}", 1.0 / 3.0);
  ASSERT_EQ(text.size(), 101u);
  EXPECT_EQ(text.substr(0, 17), "0.333333333333333") << "a double knows 15 digits";
  EXPECT_EQ(text.find_first_not_of('0', 17), std::string::npos);
  EXPECT_EQ(Format("{0:D99}", 1), std::string(98, '0') + "1");
  EXPECT_EQ(Format("{0:E99}", 1).size(), 106u);
}
