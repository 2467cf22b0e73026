/*
 * Sends single pulses straight to the haptics adapter and runs spaced pulses as a routine. These
 * methods are static and have no component of their own, so DoubleVibrate borrows the game
 * controller as host; without one, neither pulse is played.
 */
#include "game/foundation/VibrationManager.h"

#include "engine/core/Debug.h"
#include "game/foundation/HapticsAdapter.h"
#include "game/gameplay/GameController.h"

void VibrationManager::Vibrate(VibratePower power) { HapticsAdapter::Vibrate(power); }

void VibrationManager::DoubleVibrate(VibratePower power, float interval) {
  GameController* host = GameController::Instance();
  if (!host) {
    Debug::LogWarning("DoubleVibrate: no game controller to host the vibration");
    return;
  }
  host->StartCoroutine(Vibrations(power, 2, interval));
}

Routine VibrationManager::Vibrations(VibratePower power, int amount, float intervalInSeconds) {
  for (int i = 0; i < amount; ++i) {
    Vibrate(power);
    // Waits after the last pulse too: two pulses 0.5 s apart come at 0 and 0.5, and the routine
    // ends at 1.
    co_await WaitSeconds{intervalInSeconds};
  }
}
