#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/Math.h"
#include "engine/text/NumberText.h"

TEST(NumberTextTest, FloatsWriteSevenSignificantDigitsLikeTheRuntime) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {60.0f, "60"},         {12345678.0f, "1.234568E+07"}, {0.1f, "0.1"},
      {1.5f, "1.5"},         {-2.25f, "-2.25"},             {1234567.0f, "1234567"},
      {0.0001f, "0.0001"},   {0.00001f, "1E-05"},           {-0.0f, "0"},
      {3.4028235e38f, "3.402823E+38"}, {1.0e7f, "1E+07"},   {0.3333333f, "0.3333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.value;
}

TEST(NumberTextTest, DoublesWriteFifteenSignificantDigits) {
  EXPECT_EQ(NumberText::ToString(63839664000.0), "63839664000");
  EXPECT_EQ(NumberText::ToString(0.1), "0.1");
  EXPECT_EQ(NumberText::ToString(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(NumberText::ToString(1e15), "1E+15");
  EXPECT_EQ(NumberText::ToString(123456789012345.0), "123456789012345");
  EXPECT_EQ(NumberText::ToString(std::nan("")), "NaN");
  EXPECT_EQ(NumberText::ToString(-HUGE_VAL), "-Infinity");
}

TEST(NumberTextTest, BoolsAndIntegers) {
  EXPECT_EQ(NumberText::ToString(true), "True");
  EXPECT_EQ(NumberText::ToString(false), "False");
  EXPECT_EQ(NumberText::ToString(int32_t{-2147483647 - 1}), "-2147483648");
  EXPECT_EQ(NumberText::ParseBool(" true "), true);
  EXPECT_EQ(NumberText::ParseBool("False"), false);
  EXPECT_EQ(NumberText::ParseBool("yes"), std::nullopt);
}

TEST(NumberTextTest, ParseReadsBackWhatToStringWrites) {
  for (float v : {60.0f, 12345678.0f, 0.1f, -2.25f, 0.00001f}) {
    auto parsed = NumberText::ParseFloat(NumberText::ToString(v));
    ASSERT_TRUE(parsed);
    EXPECT_NEAR(*parsed, v, std::fabs(v) * 1e-6f);
  }
  EXPECT_EQ(NumberText::ParseInt("42"), 42);
  EXPECT_EQ(NumberText::ParseInt("4x2"), std::nullopt);
  EXPECT_EQ(NumberText::ParseInt(""), std::nullopt);
  EXPECT_EQ(NumberText::ParseInt("99999999999"), std::nullopt);
  EXPECT_EQ(NumberText::ParseLong("-9000000000"), -9000000000LL);
  EXPECT_EQ(NumberText::ParseFloat("1e40"), std::nullopt);
  EXPECT_EQ(NumberText::ParseDouble("abc"), std::nullopt);
}

TEST(NumberTextTest, RoundIsHalfToEven) {
  struct Case {
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, -0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const auto& c : cases) EXPECT_EQ(Math::Round(c.in), c.out) << c.in;
  EXPECT_DOUBLE_EQ(Math::Round(2.125, 2), 2.12);
  EXPECT_DOUBLE_EQ(Math::Round(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(Math::Round(1.0056, 2), 1.01);
}
