/*
 * Passes a click on to onClick, dropping it while the button is inactive or not interactable.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}
