#pragma once

// The counters of one level's results: hints and misses used, restarts, extra lives taken.
struct LevelCountingData {
  LevelCountingData() = default;
  LevelCountingData(int hints, int error, int restarts, int extraTimes)
      : hints(hints), error(error), restarts(restarts), extraTimes(extraTimes) {}

  int hints = 0;
  int error = 0;
  int restarts = 0;
  int extraTimes = 0;
};
