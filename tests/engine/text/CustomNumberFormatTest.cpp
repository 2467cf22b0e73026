#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/text/Format.h"

// What the runtime the game was written for (.NET Framework, invariant culture) writes for custom
// formats; most rows are the runtime's own documented examples.
TEST(CustomNumberFormatTest, EveryCustomSpecifierWritesWhatTheRuntimeWrites) {
  struct Case {
    std::string actual, expected;
  } cases[] = {
      // "0" writes a digit or a zero; extra integer digits are kept.
      {Format("{0:00000}", 1234.5678), "01235"},
      {Format("{0:00000}", 123), "00123"},
      {Format("{0:0.00}", 0.45678), "0.46"},
      {Format("{0:00.00}", 1.2), "01.20"},
      {Format("{0:0.0}", 0.56), "0.6"},
      {Format("{0:00}", 34.5), "35"},
      {Format("{0:0000}", 12345), "12345"},
      {Format("{0:0000}", -7), "-0007"},
      {Format("{0:0}", -0.4), "0"},
      {Format("{0:0}", -0.5), "-1"},
      {Format("{0:0}", std::numeric_limits<int64_t>::max()), "9223372036854775807"},
      {Format("{0:0}", 1e20), "100000000000000000000"},
      {Format("{0:0.000000000}", 0.1f), "0.100000000"},
      {Format("{0:0#}", 5), "05"},
      // "#" writes a digit only where the number has one: never a lone zero.
      {Format("{0:#####}", 1234.5678), "1235"},
      {Format("{0:#.##}", 0.45678), ".46"},
      {Format("{0:#.##}", 1.2), "1.2"},
      {Format("{0:#####}", 123), "123"},
      {Format("{0:[##-##-##]}", 123456), "[12-34-56]"},
      {Format("{0:(###) ###-####}", 1234567890), "(123) 456-7890"},
      {Format("{0:#}", 1234567890), "1234567890"},
      {Format("{0:#}", 0), ""},
      {Format("{0:#}", 0.2), ""},
      {Format("{0:#}", -0.2), ""},
      {Format("{0:#.#}", 0.04), ""},
      {Format("{0:#0}", 5), "5"},
      {Format("{0:0.##}", 0.5), "0.5"},
      {Format("{0:0.##}", 2.0), "2"},
      // "." is the first point only, written when a fraction digit follows.
      {Format("{0:0.0.0}", 1.25), "1.25"},
      {Format("{0:0.}", 1.5), "2"},
      // "," groups between integer placeholders and divides by 1000 just before the point.
      {Format("{0:##,#}", 2147483647), "2,147,483,647"},
      {Format("{0:#,#,,}", 2147483647), "2,147"},
      {Format("{0:#,##0,,}", 1234567890), "1,235"},
      {Format("{0:0,0}", 1234567890), "1,234,567,890"},
      {Format("{0:0,0.0}", 1234567890.123456), "1,234,567,890.1"},
      {Format("{0:0,0.00}", 1234.567890), "1,234.57"},
      {Format("{0:#,##0.00}", -1234567.891), "-1,234,567.89"},
      {Format("{0:00,000}", 12), "00,012"},
      {Format("{0:#,#}", 0), ""},
      {Format("{0:,0}", 1234), "1234"},
      {Format("{0:0,}", 1500), "2"},
      // "%" and "‰" multiply and show the sign where they stand.
      {Format("{0:%#0.00}", 0.3697), "%36.97"},
      {Format("{0:#0.##%}", 0.086), "8.6%"},
      {Format("{0:#0.00\xE2\x80\xB0}", 0.03697), "36.97\xE2\x80\xB0"},
      {Format("{0:#0.## \xE2\x80\xB0}", 0.00354), "3.54 \xE2\x80\xB0"},
      // "E0", "E+0", "E-0" and "e": scientific, at least as many exponent digits as zeros.
      {Format("{0:#0.0e0}", 987654), "98.8e4"},
      {Format("{0:0.0##e+00}", 1503.92311), "1.504e+03"},
      {Format("{0:0.0e+00}", 1.8901385E-16), "1.9e-16"},
      {Format("{0:0.###E+0}", 86000), "8.6E+4"},
      {Format("{0:0.###E+000}", 86000), "8.6E+004"},
      {Format("{0:0.###E-000}", 86000), "8.6E004"},
      {Format("{0:0E-0}", 0.001), "1E-3"},
      {Format("{0:00E0}", 12345), "12E3"},
      {Format("{0:0.00E+00}", 0), "0.00E+00"},
      {Format("{0:#0.0#E0E0}", 1234), "12.34E2E0"},
      {Format("{0:0E}", 5), "5E"},
      {Format("{0:0E+}", 5), "5E+"},
      // "\" escapes one character; quotes hold literal text, an unclosed one to the end.
      {Format("{0:\\###00\\#}", 987654), "#987654#"},
      {Format("{0:\\#\\#\\# ##0 dollars and \\0\\0 cents \\#\\#\\#}", 123),
       "### 123 dollars and 00 cents ###"},
      {Format("{0:# 'degrees'}", 68), "68 degrees"},
      {Format("{0:#' degrees'}", 68), "68 degrees"},
      {Format("{0:0\"a;b\"}", 5), "5a;b"},
      {Format("{0:0'abc}", 5), "5abc"},
      {Format("{0:# \xC2\xB0}", 68), "68 \xC2\xB0"},
      // Other characters are copied; a pattern with no placeholder writes no digits.
      {Format("{0:abc}", 5), "abc"},
      {Format("{0:abc}", -5), "-abc"},
      // ";" sections: positive; negative (its own sign); zero. An empty one gives way to the first.
      {Format("{0:#0.0#;(#0.0#);-\\0-}", 12.345), "12.35"},
      {Format("{0:#0.0#;(#0.0#);-\\0-}", -12.345), "(12.35)"},
      {Format("{0:#0.0#;(#0.0#);-\\0-}", 0), "-0-"},
      {Format("{0:##;(##);**Zero**}", -1234), "(1234)"},
      {Format("{0:##;(##);**Zero**}", 0.0), "**Zero**"},
      {Format("{0:0;minus 0}", -7), "minus 7"},
      {Format("{0:0;;zero}", -5), "-5"},
      {Format("{0:0;;zero}", 0), "zero"},
      {Format("{0:0;}", -5), "-5"},
      // A number that rounds to zero is written by the zero section, or by the first.
      {Format("{0:0;(0);zero}", -0.4), "zero"},
      {Format("{0:0;(0);zero}", 0.4), "zero"},
      {Format("{0:0.00;(0.00)}", -0.001), "0.00"},
      // Texts of numbers the runtime does not format.
      {Format("{0:0.00}", std::numeric_limits<double>::infinity()), "Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}
