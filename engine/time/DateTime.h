#pragma once
#include <cstdint>
#include <string>

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time as .NET keeps it: 100 ns ticks since 0001-01-01 00:00:00 on its own clock
// reading, so stored dates keep their stored form.
class DateTime {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  explicit constexpr DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  // Throws std::out_of_range for a date outside 0001-01-01 .. 9999-12-31 or a bad field.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();
  static DateTime MinValue() { return DateTime(0); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfYear() const;
  // 0 = Sunday, as .NET's DayOfWeek.
  int DayOfWeek() const;
  DateTime Date() const;

  // Throw std::out_of_range when the result leaves the representable range.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // "yyyy-MM-dd HH:mm:ss", for logs and file names.
  std::string ToIsoString() const;

  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The one wall clock of the game. Tests and screenshots set it; otherwise it reads the system.
class Clock {
 public:
  static DateTime UtcNow();
  // Offset of local time from UTC, in minutes, at the current moment.
  static int LocalOffsetMinutes();
  static void SetFixedUtc(DateTime utc);
  static void Advance(double seconds);
  static void SetLocalOffsetMinutes(int minutes);
  static void UseSystemClock();
};
