#include <gtest/gtest.h>

#include "engine/text/Format.h"

TEST(FormatTest, CompositeItemsWithTheSpecifiersTheGameUses) {
  struct Case {
    std::string expected, actual;
  } cases[] = {
      {"Level 0007", Format("Level {0:0000}", 7)},
      {"Level 12345", Format("Level {0:0000}", 12345)},
      {"05:09", Format("{0:00}:{1:00}", 5, 9)},
      {"3.14", Format("{0:F2}", 3.14159)},
      {"2.68", Format("{0:F2}", 2.675)},
      {"0.50", Format("{0:F2}", 0.5f)},
      {"-1.00", Format("{0:F2}", -0.999)},
      {"Level 3 of 60", Format("Level {0} of {1}", 3, 60)},
      {"60", Format("{0}", 60.0f)},
      {"True", Format("{0}", true)},
      {"{literal} 1", Format("{{literal}} {0}", 1)},
      {"   42|42   ", Format("{0,5}|{0,-5}", 42)},
      {"1,234,567.00", Format("{0:N2}", 1234567.0)},
      {"007", Format("{0:D3}", 7)},
      {"0.5", Format("{0:0.##}", 0.5)},
      {"101 %", Format("{0} %", 101)},
      {"twice twice", Format("{0} {0}", std::string("twice"))},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, MalformedFormatsAndMissingArgumentsThrowFormatError) {
  EXPECT_THROW(Format("{1}", 1), FormatError);
  EXPECT_THROW(Format("{0", 1), FormatError);
  EXPECT_THROW(Format("a } b"), FormatError);
  EXPECT_THROW(Format("{x}", 1), FormatError);
  EXPECT_THROW(Format("{0:Q}", 1), FormatError);
}
