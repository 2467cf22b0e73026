/*
 * Turns press events and the interactable switches into a state, and that state into a tint
 * written to the target graphic. The pointer handlers just set or clear a flag, which LateUpdate
 * reads each frame, so a changed color or switch shows without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::InteractableAt(transform());
}

SelectionState Selectable::currentSelectionState() const {
  // Disabled wins over a held press, so a control switched off while pressed takes its disabled
  // color.
  if (!IsInteractable()) return SelectionState::Disabled;
  return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Drops a held press, so the control does not come back pressed when it is enabled again.
void Selectable::OnDisable() { pointerDown_ = false; }

void Selectable::LateUpdate() {
  if (!targetGraphic) return;
  if (transition == Transition::None) {
    targetGraphic->tint = Color::white();
    return;
  }
  Color tint;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  targetGraphic->tint = tint * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown_ = true;
}

// Clears the flag even when the control was switched off during the press.
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
