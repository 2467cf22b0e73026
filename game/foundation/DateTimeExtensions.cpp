/*
 * Divides ticks as doubles, so fractions of a second are kept.
 */
#include "game/foundation/DateTimeExtensions.h"

namespace DateTimeExtensions {
double TotalSeconds(const DateTime& dateTime) {
  return static_cast<double>(dateTime.Ticks()) / static_cast<double>(DateTime::TicksPerSecond);
}
}  // namespace DateTimeExtensions
