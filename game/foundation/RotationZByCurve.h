#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/CurveAnimator.h"

// Turns a transform about z by the curve: a value of 1 is one full turn.
class RotationZByCurve : public CurveAnimator {
 public:
  void StartAnimation(Transform* rotateObject);
  using CurveAnimator::Active;
  using CurveAnimator::Stop;

 protected:
  void Apply(float value) override;

 private:
  Ref<Transform> _rotateObject;
};
