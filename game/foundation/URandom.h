#pragma once
#include "game/foundation/MyRandom.h"

// The game's shared random streams. They are made together on first use, in the order below,
// each seeded from the clock as it is made, and live for the whole run.
class URandom {
 public:
  // The offsets of the masked numbers.
  static MyRandom& core();
  // Sound-effect clips and the level of a random replay.
  static MyRandom& gameplay();
  static MyRandom& weapon();
  static MyRandom& visual();
  static MyRandom& audio();

  // The low 16 bits of the local clock in 100 ns ticks: streams made within one tick share their
  // seed, and there are only 65,536 seeds.
  static int randomSeed();
};
