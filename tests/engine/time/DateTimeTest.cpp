/*
 * Checks a date type that stores a moment as a count of ticks: the count at known dates, the
 * fields read back from it, the errors at the edges of its range, and the current time taken from
 * a replaceable clock. Apart from the clock test, each case builds its own values and shares
 * nothing.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTime.h"

TEST(DateTimeTest, TicksCountFromTheFirstOfJanuaryOfYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1, 1, 2).Ticks(), DateTime::TicksPerDay);
  EXPECT_EQ(DateTime(2024, 1, 1).Ticks() / DateTime::TicksPerSecond, 63839664000LL);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
  EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
}

TEST(DateTimeTest, FieldsRoundTripAcrossLeapYearsAndCenturies) {
  struct Case {
    // Days of the week count from Sunday as 0. Day 60 is 29 February in 2024 but 1 March in 1900,
    // which is no leap year.
    int y, m, d, hh, mm, ss, dayOfYear, dayOfWeek;
  } cases[] = {
      {2024, 2, 29, 23, 59, 58, 60, 4},  {2000, 12, 31, 0, 0, 0, 366, 0},
      {1900, 3, 1, 12, 30, 0, 60, 4},    {2026, 12, 26, 4, 24, 17, 360, 6},
      {1, 1, 1, 0, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    DateTime t(c.y, c.m, c.d, c.hh, c.mm, c.ss);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.m);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.hh);
    EXPECT_EQ(t.Minute(), c.mm);
    EXPECT_EQ(t.Second(), c.ss);
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(DateTimeTest, InvalidFieldsAndOverflowThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2020, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
}

TEST(DateTimeTest, TheTestClockDrivesNowAndLocalTimeUsesItsOffset) {
  // The clock is shared by the whole process, so the test must hand it back with UseSystemClock.
  // At an offset of 120 minutes, 23:30 UTC is 01:30 local on the 2nd.
  Clock::SetFixedUtc(DateTime(2026, 1, 1, 23, 30, 0));
  Clock::SetLocalOffsetMinutes(120);
  EXPECT_EQ(DateTime::UtcNow().Hour(), 23);
  EXPECT_EQ(DateTime::Now().Day(), 2);
  EXPECT_EQ(DateTime::Now().Hour(), 1);
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  Clock::Advance(3600);
  EXPECT_EQ(DateTime::UtcNow().Hour(), 0);
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
  Clock::UseSystemClock();
  EXPECT_GE(DateTime::UtcNow().Year(), 2024);
}
