#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/CurveAnimator.h"

namespace Moravine::Animations {

// Pops a transform's scale by the curve: (v, v, v), or (v, v, 1) unless isZScaling.
class ScalingByCurve : public CurveAnimator {
 public:
  bool isZScaling = false;

  // A new start replaces a run still playing; the callback of that run never comes.
  void StartAnimation(Transform* scaleObject, std::function<void()> onFinish = nullptr);
  using CurveAnimator::Active;
  using CurveAnimator::Stop;

 protected:
  void Apply(float value) override;
  void OnRunEnd() override;

 private:
  Ref<Transform> _scaleObject;
  // Kept after the run: the next start replaces it.
  std::function<void()> _onFinish;
};

}  // namespace Moravine::Animations
