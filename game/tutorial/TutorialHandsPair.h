#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class TutorialHand;
class Transform;

// The two hands that point at both sides of one difference, one on each picture.
class TutorialHandsPair : public Component {
 public:
  Ref<TutorialHand> handFirst;
  Ref<TutorialHand> handSecond;

  void SetPosition(Vector3 positionFirst, Vector3 positionSecond);
  // Both images pulse.
  void StartScaling(Vector3 scaleValue, float scaleTime);
  void StopScaling();
  void SetNewFollowTarget(Transform* targetFirst, Transform* targetSecond);
};
