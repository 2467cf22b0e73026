/*
 * Shows the finale's mask, text and button one by one, as the caller asks, and hides them
 * together. A click runs the callback stored by ActivateButton. Update pulses the button,
 * restarting the scaling whenever it has run out.
 */
#include "game/tutorial/TutorialContinue.h"

#include "engine/core/GameObject.h"

void TutorialContinue::ActivateMask() {
  if (mask) mask->SetActive(true);
}

void TutorialContinue::ActivateText() {
  if (!text) return;
  if (textAppearance) textAppearance->StartAnimation(text->transform());
  text->SetActive(true);
}

void TutorialContinue::ActivateButton(std::function<void()> callback) {
  // Stored even when no button is set, in which case OnContinueClick can still run it.
  _callback = std::move(callback);
  if (!button) return;
  if (buttonAppearance) buttonAppearance->StartAnimation(button->transform());
  button->SetActive(true);
}

void TutorialContinue::OnContinueClick() {
  if (!_callback) return;
  // Taken first: the callback hides the widget, which drops it.
  const std::function<void()> callback = _callback;
  callback();
}

void TutorialContinue::DeactivateAll() {
  for (GameObject* part : {mask.get(), text.get(), button.get()}) {
    if (part) part->SetActive(false);
  }
  _callback = nullptr;
}

void TutorialContinue::Update() {
  if (!button || !button->activeSelf() || !buttonScaling) return;
  // Both animations scale the same transform, so the pulse waits until the appearance has ended.
  if (buttonAppearance && buttonAppearance->Active()) return;
  if (!buttonScaling->Active()) buttonScaling->StartAnimation(button->transform());
}
