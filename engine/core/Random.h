#pragma once

// The engine's shared random generator: one stream for everyone who does not
// keep a stream of their own. Seeded from the platform's entropy at first use.
class Random {
 public:
  // From minInclusive to maxExclusive; minInclusive when the two are equal. With the bounds
  // reversed the result lies above maxExclusive and at most minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Both bounds inclusive, in either order.
  static float Range(float minInclusive, float maxInclusive);
  // From 0 to 1, both inclusive.
  static float value();
  // Restarts the stream, so that a scripted run draws the same numbers every time.
  static void InitState(int seed);
};
