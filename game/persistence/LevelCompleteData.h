/*
 * Carries one level's results as plain values, all zero by default, and can take its four counters
 * from a LevelCountingData.
 */
#pragma once
#include "game/persistence/LevelCountingData.h"

// A copy of one level's stored results; changing it changes nothing stored.
struct LevelCompleteData {
  LevelCompleteData() = default;
  // Six ints follow the time, so the compiler cannot notice swapped arguments.
  LevelCompleteData(int id, float time, int spentLifes, int hints, int error, int restarts,
                    int extraTimes, int progress)
      : id(id),
        time(time),
        spentLifes(spentLifes),
        hints(hints),
        error(error),
        restarts(restarts),
        extraTimes(extraTimes),
        progress(progress) {}
  // Unpacks the counters by name, which avoids mixing up their order at the call.
  LevelCompleteData(int id, float time, int spentLifes, const LevelCountingData& counting,
                    int progress)
      : LevelCompleteData(id, time, spentLifes, counting.hints, counting.error, counting.restarts,
                          counting.extraTimes, progress) {}

  int id = 0;
  float time = 0;
  int spentLifes = 0;
  int hints = 0;
  int error = 0;
  int restarts = 0;
  int extraTimes = 0;
  int progress = 0;
};
