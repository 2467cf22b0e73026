#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/CurveAnimator.h"

namespace Moravine::Animations {

// Moves a transform from where it is to an end position along the curve (clamped to 0..1), with
// xOffset's value added to x, so that a path can bow. An attached transform follows it.
class MoveToByCurve : public CurveAnimator {
 public:
  AnimationCurve xOffset;

  void StartAnimation(Transform* transform, Vector3 endPositon,
                      Transform* attachedTransform = nullptr,
                      std::function<void()> onComplete = nullptr);
  const AnimationCurve& GetCurve() const { return curve; }
  const AnimationCurve& GetOffsetCurve() const { return xOffset; }

 protected:
  void Apply(float value) override;
  void OnRunEnd() override;

 private:
  Ref<Transform> _transform;
  Ref<Transform> _attachedTransform;
  Vector3 _startPosition;
  Vector3 _endPosition;
  std::function<void()> _onComplete;
};

}  // namespace Moravine::Animations
