#pragma once
#include "engine/time/DateTime.h"

namespace DateTimeExtensions {
// 1970-01-01 00:00:00 UTC.
inline constexpr DateTime _epochStart{621'355'968'000'000'000, DateTimeKind::Utc};

// Seconds from 0001-01-01 00:00:00 to the date-time on its own clock reading, with no time-zone
// conversion. Stored dates and the interstitial interval are measured in this number.
double TotalSeconds(const DateTime& dateTime);
}  // namespace DateTimeExtensions
