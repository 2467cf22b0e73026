#pragma once
#include <random>

// One random stream. Nothing in the game depends on its particular sequence.
class MyRandom {
 public:
  // Seeded from URandom::randomSeed() at this moment.
  MyRandom();

  // Restarts the stream from the given seed.
  void seed(int value);
  // From min inclusive to max exclusive; min when the two are equal.
  int Range(int min, int max);

 private:
  std::mt19937 _random;
};
