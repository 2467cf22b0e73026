/*
 * Shows, hides and fades in the top buttons, and opens the quit or settings window from them. Both
 * click handlers share PauseAndOpen, which ignores clicks in the AfterGame state and otherwise
 * pauses the game before showing the window.
 */
#include "game/gameplay/TopMenu.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/gameplay/GameController.h"
#include "game/persistence/UserDBManager.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/WindowManager.h"

void TopMenu::Init() {
  for (const Ref<GameObject>& control :
       {levelSwitchers, levelChooser, preEndLvl, endLvl, testLvl}) {
    if (control) control->SetActive(false);
  }
}

void TopMenu::ControlTopMenuVision(bool value) {
  // Until the menu tutorial is complete the back button is hidden whatever the value, and the
  // pause button is left as it is.
  if (!UserDBManager::user->Current().isMenuTutorialComplete) {
    if (backButton) backButton->gameObject()->SetActive(false);
    return;
  }
  for (Button* button : {backButton.get(), pauseButton.get()}) {
    if (!button) continue;
    button->gameObject()->SetActive(value);
    FadeIn(button);
  }
}

void TopMenu::AnimatePauseBtn() {
  if (!pauseButton) return;
  pauseButton->gameObject()->SetActive(true);
  FadeIn(pauseButton.get());
}

void TopMenu::FadeIn(Button* button) {
  auto* animator = button->GetComponent<Animator>();
  // Switched off for the fade, so that the animator and the curve do not both drive the button.
  if (animator) animator->SetEnabled(false);
  auto* image = button->GetComponent<Image>();
  // With nothing to fade no end callback would come, so the animator is switched back on here.
  if (!colorUpCurve || !image) {
    if (animator) animator->SetEnabled(true);
    return;
  }
  // The button may be gone when the fade ends, so the callback tests a reference instead of using
  // the raw pointer.
  Ref<Animator> held(animator);
  colorUpCurve->StartRoutineAnimation(image, [held] {
    if (held) held->SetEnabled(true);
  });
}

void TopMenu::OnBackButtonClicked() { PauseAndOpen(typeid(QuitWindow)); }
void TopMenu::OnPauseButtonClicked() { PauseAndOpen(typeid(SettingsWindow)); }

void TopMenu::PauseAndOpen(std::type_index window) {
  auto* controller = GameController::Instance();
  if (!controller || controller->State() == GameStates::AfterGame) return;
  AudioSettings::Play(SoundTypes::Button);
  controller->Pause();
  WindowManager::ShowWindow(window, false);
}
