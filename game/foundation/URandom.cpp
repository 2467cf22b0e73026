#include "game/foundation/URandom.h"

#include "engine/time/DateTime.h"

namespace {
// Members are constructed in declaration order, so the streams read the clock in this order.
struct Streams {
  MyRandom core;
  MyRandom gameplay;
  MyRandom weapon;
  MyRandom visual;
  MyRandom audio;
};

Streams& All() {
  static Streams streams;
  return streams;
}
}  // namespace

MyRandom& URandom::core() { return All().core; }
MyRandom& URandom::gameplay() { return All().gameplay; }
MyRandom& URandom::weapon() { return All().weapon; }
MyRandom& URandom::visual() { return All().visual; }
MyRandom& URandom::audio() { return All().audio; }

int URandom::randomSeed() { return static_cast<int>(DateTime::Now().Ticks() & 0xFFFF); }
