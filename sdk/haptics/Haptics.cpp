/*
 * Records each requested vibration, stamped with its frame and time, in one list for the whole
 * process.
 */
#include "sdk/haptics/Haptics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace {
std::vector<Haptics::Vibration>& Log() {
  static std::vector<Haptics::Vibration> log;
  return log;
}
}  // namespace

void Haptics::Vibrate(int64_t milliseconds, int amplitude) {
  // The static's initialiser runs on the first call only, so the hook that empties the list is
  // added once.
  static const bool registered = (Engine::AddResetHook(&Haptics::ClearRecorded), true);
  (void)registered;
  // An amplitude of 0 is recorded as 1, and 300 as 255.
  Log().push_back({Time::frameCount, Time::realtimeSinceStartup, milliseconds,
                   std::clamp(amplitude, 1, 255)});
}

const std::vector<Haptics::Vibration>& Haptics::Recorded() { return Log(); }
void Haptics::ClearRecorded() { Log().clear(); }
