#pragma once
#include "game/foundation/VibratePower.h"

// The one place that turns a strength into a timed vibration, and that honours the player's
// vibration switch.
class HapticsAdapter {
 public:
  static void Vibrate(VibratePower power);
};
