#include "game/foundation/ScalingByCurve.h"

namespace Moravine::Animations {

void ScalingByCurve::StartAnimation(Transform* scaleObject, std::function<void()> onFinish) {
  _scaleObject = scaleObject;
  _onFinish = std::move(onFinish);
  BeginRun();
}

void ScalingByCurve::Apply(float value) {
  if (_scaleObject) _scaleObject->localScale = Vector3(value, value, isZScaling ? value : 1.f);
}

void ScalingByCurve::OnRunEnd() {
  if (!_onFinish) return;
  // Copied: the callback may start this animator again with a callback of its own.
  auto onFinish = _onFinish;
  onFinish();
}

}  // namespace Moravine::Animations
