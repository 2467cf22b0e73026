/*
 * Fixes the text form in which database fields are stored, in both directions. ToText has to give
 * the same text whatever the locale, and FromText reports success and writes its result through a
 * reference. The last test holds FromText to leaving that value alone when the text does not
 * convert.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/persistence/DBFieldText.h"

namespace {
TEST(DBFieldTextTest, ValuesOfEveryTypeBecomeTheirInvariantText) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Floats keep seven significant digits and doubles fifteen. Dates are seconds since 0001-01-01,
  // so a day and a quarter second later gives 86400.25, and a local date gets the same text as an
  // unspecified one, with no time zone shift.
  const Case cases[] = {
      {DBFieldText::ToText(true), "True"},
      {DBFieldText::ToText(false), "False"},
      {DBFieldText::ToText(-42), "-42"},
      {DBFieldText::ToText(12345678.0f), "1.234568E+07"},
      {DBFieldText::ToText(0.1f), "0.1"},
      {DBFieldText::ToText(0.1), "0.1"},
      {DBFieldText::ToText(1.0 / 3.0), "0.333333333333333"},
      {DBFieldText::ToText(DateTime::MinValue()), "0"},
      {DBFieldText::ToText(DateTime(2024, 1, 1)), "63839664000"},
      {DBFieldText::ToText(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local)), "63839664000"},
      {DBFieldText::ToText(DateTime(1, 1, 2).AddSeconds(0.25)), "86400.25"},
      {DBFieldText::ToText(SafeInt(std::numeric_limits<int32_t>::max())), "2147483647"},
      {DBFieldText::ToText(SafeLong(int64_t{1} << 40)), "1099511627776"},
      {DBFieldText::ToText(SafeFloat(12345678.0f)), "1.234568E+07"},
      {DBFieldText::ToText(SafeDouble(-2.5)), "-2.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  // A missing text stays missing and does not become an empty one, and a quote passes through
  // unescaped.
  EXPECT_EQ(DBFieldText::ToText(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(DBFieldText::ToText(std::optional<std::string>("it's")), "it's");
}

TEST(DBFieldTextTest, TextsConvertBackInTheInvariantCulture) {
  bool flag = false;
  EXPECT_TRUE(DBFieldText::FromText("tRuE", flag));
  EXPECT_TRUE(flag);
  int number = 0;
  EXPECT_TRUE(DBFieldText::FromText("-42", number));
  EXPECT_EQ(number, -42);
  float ratio = 0;
  EXPECT_TRUE(DBFieldText::FromText("1.234568E+07", ratio));
  // Seven digits do not hold the whole number: 12345678 is written as 1.234568E+07 and comes back
  // as 12345680.
  EXPECT_EQ(ratio, 12345680.0f);
  DateTime date;
  EXPECT_TRUE(DBFieldText::FromText("63839664000", date));
  EXPECT_EQ(date, DateTime(2024, 1, 1));
  EXPECT_EQ(date.Kind(), DateTimeKind::Unspecified);
  EXPECT_TRUE(DBFieldText::FromText("0.0004", date)) << "rounded to the millisecond";
  EXPECT_EQ(date, DateTime::MinValue());
  EXPECT_TRUE(DBFieldText::FromText("0.0006", date));
  // A tick is 100 ns, so 0.6 ms rounded up to 1 ms is 10,000 ticks.
  EXPECT_EQ(date.Ticks(), 10'000);
  SafeInt counter;
  EXPECT_TRUE(DBFieldText::FromText("7", counter));
  EXPECT_EQ(counter.GetValue(), 7);
  SafeDouble precise;
  EXPECT_TRUE(DBFieldText::FromText("0.25", precise));
  EXPECT_EQ(precise.GetValue(), 0.25);
  std::optional<std::string> text;
  EXPECT_TRUE(DBFieldText::FromText("", text));
  // Empty text is a proper value for a string, while a number refuses it, as the next test shows.
  EXPECT_EQ(text, "");
}

TEST(DBFieldTextTest, TextsThatDoNotConvertLeaveTheValueAsItWas) {
  // None of these is its type's default, so a failed conversion that wrote a zero or false would
  // be seen.
  bool flag = true;
  int number = 5;
  float ratio = 1.5f;
  DateTime date(2020, 5, 6);
  SafeInt counter(9);
  EXPECT_FALSE(DBFieldText::FromText("yes", flag));
  // Only the words true and false are read as flags, in upper or lower case; digits are not.
  EXPECT_FALSE(DBFieldText::FromText("1", flag));
  EXPECT_FALSE(DBFieldText::FromText("abc", number));
  EXPECT_FALSE(DBFieldText::FromText("99999999999", number)) << "beyond int";
  EXPECT_FALSE(DBFieldText::FromText("1.234,5", ratio)) << "a decimal comma after the point";
  EXPECT_FALSE(DBFieldText::FromText("1e300", date)) << "beyond 9999-12-31";
  EXPECT_FALSE(DBFieldText::FromText("-1", date)) << "before 0001-01-01";
  EXPECT_FALSE(DBFieldText::FromText("NaN", date));
  EXPECT_FALSE(DBFieldText::FromText("", counter));
  EXPECT_TRUE(flag);
  EXPECT_EQ(number, 5);
  EXPECT_EQ(ratio, 1.5f);
  EXPECT_EQ(date, DateTime(2020, 5, 6));
  EXPECT_EQ(counter.GetValue(), 9);
}
}  // namespace
