#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class TutorialZoomingHands;

// The pinch hands over the upper and the lower picture.
class TutorialZoomingHandsPair : public Component {
 public:
  Ref<TutorialZoomingHands> zoomingHandFirst;
  Ref<TutorialZoomingHands> zoomingHandSecond;

  // Shows both hands at the positions with their second image, before they start taking turns.
  void ActivateZoomingHandObjects(Vector3 positionFirst, Vector3 positionSecond);
  void Activate(Vector3 positionFirst, Vector3 positionSecond, float switchingInterval);
  void Deactivate();
};
