#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/foundation/CanvasHelper.h"

// Pins an element to the origin of clearParent after every safe-area fit of the observed fitter,
// so the element keeps its place in the hierarchy but ignores the safe-area anchors above it.
class CanvasHelperReverser : public Component {
 public:
  Ref<CanvasHelper> CanvasHelperToObserve;
  Ref<Transform> clearParent;

  void ReversePosition();

  void Awake() override;
  void OnDestroy() override;

 private:
  Connection _subscription;
};
