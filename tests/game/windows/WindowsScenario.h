#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/LevelTimer.h"
#include "game/windows/AdsNotReadyWidget.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/TimesUpWindow.h"
#include "sdk/ads/AdMediationSdk.h"

// The game scene with its in-level windows, driven by taps on their buttons.
class WindowsScenario : public GameplayScenario {
 protected:
  static TimesUpWindow& TimesUp() { return *WindowManager::GetWindowInstance<TimesUpWindow>(); }
  static QuitWindow& Quit() { return *WindowManager::GetWindowInstance<QuitWindow>(); }
  static GameObject* AdNotReadyPopup() {
    return FindObjectOfType<AdsNotReadyWidget>(true)->adNotReadyWidget.get();
  }

  // Misses, a little over the miss detector's pause apart, until the times-up window opens; it
  // returns in the frame the window opened.
  void LoseAllLives() {
    const Vector2 where = MissPoint();
    for (int miss = 0; miss < 10; ++miss) {
      harness->Tap(where);
      if (IsCurrent(TimesUp())) break;
      harness->StepSeconds(1.1);
    }
    ASSERT_TRUE(IsCurrent(TimesUp()));
  }

  static std::vector<Button*> Buttons(const Component& under) {
    return under.gameObject()->GetComponentsInChildren<Button>();
  }
  void Press(Button* button) { harness->Tap(button->gameObject()); }
  void PressReward() {
    Press(TimesUp().getBtnParent->gameObject()->GetComponentInChildren<Button>());
  }
  void PressRestart() { Press(TimesUp().restartBtn.get()); }
  // The dialog's buttons in order: continue, then leave.
  void PressContinue() { Press(Buttons(Quit())[0]); }
  void PressLeave() { Press(Buttons(Quit())[1]); }
};
