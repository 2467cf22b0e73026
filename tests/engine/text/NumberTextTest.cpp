/*
 * Checks conversion between numbers and text in both directions, plus the rounding in Math.
 * Writing is tested against exact strings, including where notation turns scientific; parsing
 * returns an optional that is empty for text it refuses. A round trip ties the two together, with
 * a tolerance for floats because their written form can lose digits.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/text/Math.h"
#include "engine/text/NumberText.h"

TEST(NumberTextTest, FloatsWriteSevenSignificantDigitsLikeTheRuntime) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {60.0f, "60"},       {12345678.0f, "1.234568E+07"},
      {0.1f, "0.1"},       {1.5f, "1.5"},
      {-2.25f, "-2.25"},   {1234567.0f, "1234567"},
      {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
      {-0.0f, "0"},        {3.4028235e38f, "3.402823E+38"},
      {1.0e7f, "1E+07"},   {0.3333333f, "0.3333333"},
  };
  // The notation changes at both ends: 1234567 is written in full but 1.0e7 as "1E+07", and 0.0001
  // in full but 0.00001 as "1E-05". 12345678 has eight digits, so it is also rounded to seven.
  for (const auto& c : cases) EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.value;
}

TEST(NumberTextTest, DoublesWriteFifteenSignificantDigits) {
  EXPECT_EQ(NumberText::ToString(63839664000.0), "63839664000");
  EXPECT_EQ(NumberText::ToString(0.1), "0.1");
  EXPECT_EQ(NumberText::ToString(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(NumberText::ToString(1e15), "1E+15");
  // Fifteen digits still fit in plain notation; 1e15 above needs sixteen and turns scientific.
  EXPECT_EQ(NumberText::ToString(123456789012345.0), "123456789012345");
  EXPECT_EQ(NumberText::ToString(std::nan("")), "NaN");
  EXPECT_EQ(NumberText::ToString(-HUGE_VAL), "-Infinity");
  // The literal becomes the smallest positive double, whose fifteen-digit text is longer than the
  // literal suggests.
  EXPECT_EQ(NumberText::ToString(5e-324), "4.94065645841247E-324");
}

TEST(NumberTextTest, BoolsAndIntegers) {
  EXPECT_EQ(NumberText::ToString(true), "True");
  EXPECT_EQ(NumberText::ToString(false), "False");
  // Written as a subtraction because 2147483648 does not fit in an int before the minus is
  // applied.
  EXPECT_EQ(NumberText::ToString(int32_t{-2147483647 - 1}), "-2147483648");
  EXPECT_EQ(NumberText::ParseBool(" true "), true);
  EXPECT_EQ(NumberText::ParseBool("False"), false);
  // Surrounding spaces and letter case are tolerated, but other words give no value, which differs
  // from false.
  EXPECT_EQ(NumberText::ParseBool("yes"), std::nullopt);
}

TEST(NumberTextTest, ParseReadsBackWhatToStringWrites) {
  for (float v : {60.0f, 12345678.0f, 0.1f, -2.25f, 0.00001f, 3.4028235e38f}) {
    auto parsed = NumberText::ParseFloat(NumberText::ToString(v));
    ASSERT_TRUE(parsed);
    // Seven digits do not always identify a float: 12345678 is written as 1.234568E+07 and comes
    // back as 12345680, off by 2 with about 12 allowed.
    EXPECT_NEAR(*parsed, v, std::fabs(v) * 1e-6f);
  }
  for (double v : {63839664000.0, 0.1, -86400.25, 1e-300}) {
    // These values need at most fifteen digits, so the text reads back to exactly the same double.
    EXPECT_EQ(NumberText::ParseDouble(NumberText::ToString(v)), v);
  }
}

// The runtime's default parse: white space, a sign, digits with group separators before the point
// (sizes unchecked), a fraction, an exponent; or the invariant culture's NaN and infinities.
TEST(NumberTextTest, RealsParseAsTheRuntimeParsesThem) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1,000", 1000},
      {"1,000,000.5", 1000000.5},
      {"1,5", 15},
      {"1,", 1},
      {"12,34,5", 12345},
      {",5", std::nullopt},
      {"1.000,5", std::nullopt},
      {" \t-1.5e3\r\n", -1500},
      {"+.5", 0.5},
      {"5.", 5},
      {"1E+07", 1e7},
      {"2e-3", 0.002},
      {"007", 7},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"1e5.5", std::nullopt},
      {"--1", std::nullopt},
      {"1-", std::nullopt},
      {"1 000", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"+Infinity", std::nullopt},
      {"Infinity", HUGE_VAL},
      {" -Infinity ", -HUGE_VAL},
      {"1e400", std::nullopt},
      {"1e-400", 0},
      {"1,000e-1000", 0},
  };
  // Overflow and underflow differ: 1e400 yields no value, while 1e-400 yields 0. An empty optional
  // equals only another empty one, so a refusal cannot pass for zero.
  for (const auto& c : cases) EXPECT_EQ(NumberText::ParseDouble(c.text), c.value) << c.text;
  // NaN does not equal itself, so it cannot be a row in the table and is tested with isnan.
  const auto nan = NumberText::ParseDouble(" NaN ");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(NumberTextTest, FloatsParseAsDoublesNarrowed) {
  EXPECT_EQ(NumberText::ParseFloat("1,000"), 1000.0f);
  EXPECT_EQ(NumberText::ParseFloat("3.4028235E+38"), FLT_MAX) << "rounds to the largest float";
  // 1e39 is an ordinary double but beyond the float range, so narrowing refuses it and does not
  // return infinity. Infinity spelled out as text is still accepted below.
  EXPECT_EQ(NumberText::ParseFloat("1e39"), std::nullopt);
  EXPECT_EQ(NumberText::ParseFloat("1e-50"), 0.0f);
  EXPECT_EQ(NumberText::ParseFloat("-Infinity"), -HUGE_VALF);
}

TEST(NumberTextTest, IntegersParseWithoutSeparators) {
  EXPECT_EQ(NumberText::ParseInt("42"), 42);
  EXPECT_EQ(NumberText::ParseInt(" +42 "), 42);
  EXPECT_EQ(NumberText::ParseInt("-2147483648"), -2147483647 - 1);
  // The value is outside the int range, so it needs the 64-bit parser.
  EXPECT_EQ(NumberText::ParseLong("-9000000000"), -9000000000LL);
  for (const char* text : {"4x2", "", " ", "+-5", "-+5", "+", "99999999999", "1,000", "4.0"}) {
    // "1,000" and "4.0" are valid for the real-number parser but not here, and 99999999999 is
    // refused rather than wrapped or cut to the int range.
    EXPECT_EQ(NumberText::ParseInt(text), std::nullopt) << text;
  }
}

TEST(NumberTextTest, RoundIsHalfToEven) {
  struct Case {
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, -0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
  // Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2. The expected -0 is an integer
  // zero, and since 0.0 equals -0.0 the sign of a zero result is not checked.
  for (const auto& c : cases) EXPECT_EQ(Math::Round(c.in), c.out) << c.in;
  // 2.125 and 0.375 are exact in binary, so they are true ties at two decimals: one goes down to
  // 2.12, the other up to 0.38, each ending in an even digit.
  EXPECT_DOUBLE_EQ(Math::Round(2.125, 2), 2.12);
  EXPECT_DOUBLE_EQ(Math::Round(0.375, 2), 0.38);
  // Not a tie: 1.0056 lies nearer to 1.01 than to 1.00.
  EXPECT_DOUBLE_EQ(Math::Round(1.0056, 2), 1.01);
}
