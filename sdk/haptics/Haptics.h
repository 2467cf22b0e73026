#pragma once
#include <cstdint>
#include <vector>

// Stand-in for the platform's haptics library: a timed vibration with a duration and an
// amplitude (1 to 255). The desktop has no motor, so each request is recorded for tests and
// tools to read.
class Haptics {
 public:
  struct Vibration {
    uint64_t frame;        // the engine frame it was asked in
    float time;            // unscaled seconds since start-up
    int64_t milliseconds;
    int amplitude;
  };

  static void Vibrate(int64_t milliseconds, int amplitude);
  static const std::vector<Vibration>& Recorded();
  static void ClearRecorded();
};
