/*
 * Checks the conversion of a date and time to seconds since the start of year one, and the
 * constant for the start of 1970.
 */
#include <gtest/gtest.h>

#include "game/foundation/DateTimeExtensions.h"

TEST(DateTimeExtensionsTest, TotalSecondsCountsFromTheFirstDayOfYearOne) {
  struct Case {
    DateTime dateTime;
    double seconds;
  };
  // DateTime(1) is one tick of 100 ns, hence 1e-7 s. The start of 1970 lies 719162 days later, and
  // 719162 * 86400 = 62135596800.
  const Case cases[] = {
      {DateTime(1, 1, 1), 0},
      {DateTime(1, 1, 2), 86'400},
      {DateTime(1, 1, 1, 0, 0, 1), 1},
      {DateTime(1), 1e-7},
      {DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), 62'135'596'800},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(DateTimeExtensions::TotalSeconds(c.dateTime), c.seconds)
        << c.dateTime.ToIsoString();
  }
}

TEST(DateTimeExtensionsTest, TheClockReadingIsTakenAsItIsWithNoTimeZoneConversion) {
  const DateTime local(2026, 3, 14, 12, 0, 0, DateTimeKind::Local);
  const DateTime utc(2026, 3, 14, 12, 0, 0, DateTimeKind::Utc);
  // The two values differ in their kind alone, so a conversion for local times would make the sums
  // differ.
  EXPECT_EQ(DateTimeExtensions::TotalSeconds(local), DateTimeExtensions::TotalSeconds(utc));
}

TEST(DateTimeExtensionsTest, TheEpochStartIsMidnightOfTheFirstDayOf1970Utc) {
  EXPECT_EQ(DateTimeExtensions::_epochStart, DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(DateTimeExtensions::_epochStart.Kind(), DateTimeKind::Utc);
}
