#pragma once
#include "engine/routine/Routine.h"
#include "game/foundation/VibratePower.h"

class VibrationManager {
 public:
  static void Vibrate(VibratePower power);
  // Two vibrations `interval` seconds apart, hosted by the game controller: if it goes before
  // the second pulse, the second pulse does not come.
  static void DoubleVibrate(VibratePower power, float interval);
  static Routine Vibrations(VibratePower power, int amount, float intervalInSeconds);
};
