/*
 * Subscribes to the observed fitter and, after each fit, moves the element under clearParent,
 * zeroes its local position and puts it back.
 */
#include "game/foundation/CanvasHelperReverser.h"

#include "engine/core/GameObject.h"

void CanvasHelperReverser::Awake() {
  if (!CanvasHelperToObserve) return;
  _subscription = CanvasHelperToObserve->onApplyEnd.Subscribe([this] { ReversePosition(); });
}

void CanvasHelperReverser::OnDestroy() { _subscription.Disconnect(); }

void CanvasHelperReverser::ReversePosition() {
  if (!clearParent) return;
  Transform* element = transform();
  Transform* parent = element->parent();
  // Read before the first SetParent, because leaving the parent loses the element's place among
  // its siblings.
  const int siblingIndex = element->GetSiblingIndex();
  element->SetParent(clearParent.get(), true);
  element->localPosition = Vector3::zero();
  element->SetParent(parent, true);
  element->SetSiblingIndex(siblingIndex);
}
