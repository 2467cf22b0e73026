/*
 * Keeps a date and time as one count of 100 ns ticks from the start of year 1 and derives the
 * calendar fields from it on request. Dates pass through a day count relative to 1970, which
 * kDaysTo1970 shifts to and from the count from year 1. Arithmetic goes through CheckedTicks, so a
 * result outside the range throws. The current time and the local offset come from Clock, whose
 * shared state can replace either one; Now, Today and the conversions between local and universal
 * time follow it.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace {
constexpr int64_t kDaysTo1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last. 1 January 1970 therefore belongs
  // to year 1969, with day-of-year 306.
  y -= m <= 2;
  // Division truncates toward zero, so a negative year is shifted by 399 first to land in the
  // 400-year era below it.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Five months from March span 153 days, and the formula spreads their 30 and 31 day lengths:
  // January is month 10 and starts at (1530 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  unsigned month, day;
};

// The inverse of DaysFromCivil. For day 0, era is 4, yoe 369 and doy 306, so mp is 10 and the
// result is January 1 of 1969 + 1.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Removes the leap days gathered so far in the era before dividing by 365; otherwise the last
  // days of a period would fall into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), m, d};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - kDaysTo1970); }

int64_t CheckedTicks(long double ticks) {
  // Written as a negated "in range" so that NaN, for which each comparison is false, is refused as
  // well.
  if (!(ticks >= 0 && ticks <= static_cast<long double>(DateTime::MaxTicks))) {
    throw std::out_of_range("DateTime out of range");
  }
  return static_cast<int64_t>(ticks);
}

// Two separate overrides: an empty field means the system's value is used, so a test can fix the
// time, the offset or both.
struct ClockState {
  std::optional<DateTime> fixedUtc;
  std::optional<int> offsetMinutes;
};
ClockState& State() {
  static ClockState state;
  return state;
}

int SystemOffsetMinutes(int64_t utcTicks) {
  std::time_t t = static_cast<std::time_t>(utcTicks / DateTime::TicksPerSecond -
                                           kDaysTo1970 * 86'400);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  // The month is tested before DaysInMonth is called, which itself throws for a month outside 1 to
  // 12.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    throw std::out_of_range("DateTime field out of range");
  }
  int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
  // The LL suffixes keep the sum in 64 bits before it is scaled to ticks.
  ticks_ = days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::UtcNow() { return Clock::UtcNow(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return static_cast<int>(CivilOf(ticks_).month); }
int DateTime::Day() const { return static_cast<int>(CivilOf(ticks_).day); }
// Tick 0 is a midnight, so whole hours modulo 24 give the clock hour with no calendar work.
int DateTime::Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1000); }
int DateTime::DayOfYear() const {
  Civil c = CivilOf(ticks_);
  // Subtracts the day count of January 1 of the same year; 1 March 2024 is 60 days after it and
  // gives 61.
  return static_cast<int>(ticks_ / TicksPerDay - (DaysFromCivil(c.year, 1, 1) + kDaysTo1970)) + 1;
}
// 0001-01-01 was a Monday, so day 0 has to give 1.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  return DateTime(CheckedTicks(static_cast<long double>(ticks_) + ticks), kind_);
}
DateTime DateTime::AddSeconds(double seconds) const {
  // .NET rounds the added interval to whole milliseconds.
  long double ms = std::round(static_cast<long double>(seconds) * 1000.0L);
  return DateTime(CheckedTicks(static_cast<long double>(ticks_) + ms * 10'000.0L), kind_);
}
DateTime DateTime::AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600); }
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86'400); }

DateTime DateTime::ToUniversalTime() const {
  // Only Utc is returned as it is; an Unspecified time is treated as local. ToLocalTime takes the
  // opposite view and treats Unspecified as UTC.
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is the one in force at the Clock's present moment, not one looked up for this date.
  int64_t offset = Clock::LocalOffsetMinutes() * 60LL * TicksPerSecond;
  return DateTime(CheckedTicks(static_cast<long double>(ticks_) - offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t offset = Clock::LocalOffsetMinutes() * 60LL * TicksPerSecond;
  return DateTime(CheckedTicks(static_cast<long double>(ticks_) + offset), DateTimeKind::Local);
}

std::string DateTime::ToIsoString() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                Minute(), Second());
  return text;
}

DateTime Clock::UtcNow() {
  // A fixed time stands still between calls until Advance or SetFixedUtc changes it.
  if (State().fixedUtc) return *State().fixedUtc;
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks100ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(ticks100ns + kDaysTo1970 * DateTime::TicksPerDay, DateTimeKind::Utc);
}

int Clock::LocalOffsetMinutes() {
  if (State().offsetMinutes) return *State().offsetMinutes;
  // Asks for the offset at the Clock's time, so a fixed date in summer gets the summer offset of
  // the system's time zone.
  return SystemOffsetMinutes(UtcNow().Ticks());
}

// Takes the ticks as they are and marks them Utc, whatever kind was passed; a local time has to be
// converted first.
void Clock::SetFixedUtc(DateTime utc) { State().fixedUtc = DateTime(utc.Ticks(), DateTimeKind::Utc); }
void Clock::Advance(double seconds) {
  // If the system clock was in use, this also freezes time at the advanced moment.
  State().fixedUtc = UtcNow().AddSeconds(seconds);
}
void Clock::SetLocalOffsetMinutes(int minutes) { State().offsetMinutes = minutes; }
// Clears both overrides, the offset as well as the time.
void Clock::UseSystemClock() { State() = {}; }
