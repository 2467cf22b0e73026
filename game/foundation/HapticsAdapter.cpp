/*
 * Maps each strength to a fixed pair of haptics arguments, both rising with strength, and does
 * nothing without a loaded user or with vibration off.
 */
#include "game/foundation/HapticsAdapter.h"

#include "game/persistence/UserDBManager.h"
#include "sdk/haptics/Haptics.h"

void HapticsAdapter::Vibrate(VibratePower power) {
  if (!UserDBManager::user || !UserDBManager::user->Current().isVibration) return;
  switch (power) {
    case VibratePower::Light:
      Haptics::Vibrate(30, 2);
      return;
    case VibratePower::Meduim:
      Haptics::Vibrate(35, 4);
      return;
    case VibratePower::Heavy:
      Haptics::Vibrate(40, 6);
      return;
  }
}
