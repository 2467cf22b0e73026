#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/CurveAnimator.h"

// Moves a transform's local position from startPosition to endPosition along the curve
// (clamped to 0..1).
class LocalPositionByCurve : public CurveAnimator {
 public:
  Vector3 startPosition;
  Vector3 endPosition;

  void StartAnimation(Transform* transform);

 protected:
  void Apply(float value) override;

 private:
  Ref<Transform> _transform;
};
