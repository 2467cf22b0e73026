/*
 * Checks composite formatting: how "{index,alignment:format}" items are parsed, padded and filled
 * in, and which patterns throw. Tables pair the text Format produced with the text expected. Two
 * limits, on alignment width and on precision, are handled without throwing and logged as errors,
 * so those tests clear the captured log first and then count matching entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"

namespace {
// Counts error entries whose message contains the text. Searching for the format string itself
// keeps errors about other formats out of the count.
size_t LoggedErrorsWith(const std::string& text) {
  const auto& log = Debug::Captured();
  return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](const LogEntry& e) {
    return e.type == LogType::Error && e.message.find(text) != std::string::npos;
  }));
}
}  // namespace

TEST(FormatTest, CompositeItemsWithTheSpecifiersTheGameUses) {
  struct Case {
    std::string actual, expected;
  } cases[] = {
      {Format("Level {0:0000}", 7), "Level 0007"},
      {Format("Level {0:0000}", 12345), "Level 12345"},
      {Format("{0:00}:{1:00}", 5, 9), "05:09"},
      {Format(".damaged-{0:0000}{1:00}{2:00}", 2024, 3, 7), ".damaged-20240307"},
      {Format("{0:F2}", 3.14159), "3.14"},
      {Format("Level {0} of {1}", 3, 60), "Level 3 of 60"},
      {Format("{0}", 60.0f), "60"},
      {Format("{0}", 12345678.0f), "1.234568E+07"},
      {Format("{0}", true), "True"},
      {Format("{0:F2}", true), "True"},
      {Format("{0:0000}", std::string("text")), "text"},
      {Format("{0} %", 101), "101 %"},
      {Format("twice {0} {0}", std::string("twice")), "twice twice twice"},
      {Format("{0}", uint32_t{4000000000u}), "4000000000"},
  };
  // The Format calls ran while the table was being built, so a row that throws ends the test
  // before any row is compared.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, ItemsBracesAndAlignmentParseAsTheRuntimeParsesThem) {
  struct Case {
    std::string actual, expected;
  } cases[] = {
      {Format("{{literal}} {0}", 1), "{literal} 1"},
      {Format("{0,5}|{0,-5}|", 42), "   42|42   |"},
      {Format("{0,5:F1}", 2.25), "  2.3"},
      {Format("{0 , 5 }", 7), "    7"},
      {Format("{0,-6:0.0}|", -1.25), "-1.3  |"},
      {Format("{0,2}", 12345), "12345"},
      {Format("{0,0005}", 1), "    1"},
      {Format("{00}", 1), "1"},
      // Alignment counts characters as the runtime does, in UTF-16 units.
      {Format("{0,4}", std::string("\xC3\xA9")), "   \xC3\xA9"},
      {Format("{0,4}", std::string("\xF0\x9F\x98\x80")), "  \xF0\x9F\x98\x80"},
      // Doubled braces inside a format stand for one: "D}" is a custom format of no placeholder.
      {Format("{{{0:D}}}", 6324), "{D}"},
      {Format("{0:0}}}", 5), "5}"},
      // A standard letter with more than two digits is a custom format to the runtime.
      {Format("{0:F100}", 5), "F105"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, MalformedFormatsAndMissingArgumentsThrowFormatError) {
  for (const char* format :
       {"{1}", "{0", "a } b", "{x}", "{ 0}", "{-1}", "{0,}", "{0,+5}", "{0,-}", "{0,- 5}", "{0:F2",
        "{0:a{b}", "{0 1}", "{", "}", "{99999999999999999999}"}) {
    // Just one argument is passed, so index 1 is already out of range. Spaces are refused before
    // the index, though the previous test accepts them after it and around the alignment.
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(FormatTest, AlignmentIsBoundedToWhatALabelShowsAndSaidOnce) {
  Debug::SetEcho(false);
  // The log is shared between tests; errors left by an earlier one would spoil the counts below.
  Debug::ClearCaptured();
  const std::string huge = "{0,999999999}";
  for (int frame = 0; frame < 3; ++frame) {
    const std::string text = Format(huge, 7);
    // The width is cut to 1000, giving 999 spaces and then the digit.
    ASSERT_EQ(text.size(), 1000u);
    EXPECT_EQ(text.back(), '7');
  }
  EXPECT_EQ(LoggedErrorsWith(huge), 1u) << "once, not every time the label is formatted";
  // The most negative int has no positive twin; it is just a very wide left alignment.
  const std::string text = Format("{0,-2147483648}|", 7);
  // The digit and its padding fill the 1000 characters of the item, and the literal "|" after it
  // makes 1001.
  EXPECT_EQ(text.size(), 1001u);
  EXPECT_EQ(text.substr(0, 2), "7 ");
  EXPECT_EQ(LoggedErrorsWith("{0,-2147483648}|"), 1u);
  // An alignment too large for any integer type is cut to the limit like the others, whereas an
  // argument index that long throws.
  EXPECT_EQ(Format("{0,99999999999999999999999}", 1).size(), 1000u);
  EXPECT_EQ(Format("{0,1000}", 1).size(), 1000u);
  EXPECT_EQ(LoggedErrorsWith("{0,1000}"), 0u) << "the limit itself is allowed";
}

TEST(FormatTest, PrecisionPastNinetyNineIsACustomFormatAndSaidOnce) {
  Debug::SetEcho(false);
  Debug::ClearCaptured();
  // Nines are no placeholders: the runtime writes the text and no digit.
  EXPECT_EQ(Format("{0:F999999999}", 0.5), "F999999999");
  // The repeated call must give the same text but add no second error, hence the count of 1 below.
  EXPECT_EQ(Format("{0:F999999999}", 0.5), "F999999999");
  EXPECT_EQ(LoggedErrorsWith("F999999999"), 1u);
  // 99 is the highest precision still read as one: 98 zeros and the 1, with nothing logged.
  EXPECT_EQ(Format("{0:D99}", 1).size(), 99u);
  EXPECT_EQ(LoggedErrorsWith("D99"), 0u);
}
