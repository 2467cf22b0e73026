/*
 * StartAnimation fixes both ends of the path and stores the callback before the run begins; Apply
 * places the transforms in world space, and OnRunEnd hands control to the callback once.
 */
#include "game/foundation/MoveToByCurve.h"

#include "engine/core/Mathf.h"

namespace Moravine::Animations {

void MoveToByCurve::StartAnimation(Transform* transform, Vector3 endPositon,
                                   Transform* attachedTransform, std::function<void()> onComplete) {
  _transform = transform;
  _attachedTransform = attachedTransform;
  _startPosition = transform ? transform->position() : Vector3();
  _endPosition = endPositon;
  _onComplete = std::move(onComplete);
  BeginRun();
}

void MoveToByCurve::Apply(float value) {
  const float t = Mathf::Clamp01(value);
  Vector3 position = _startPosition + (_endPosition - _startPosition) * t;
  // The offset is read at the elapsed time, not at the eased t, and is added after the clamp, so a
  // run ends exactly on _endPosition only if xOffset is 0 by then.
  position.x += xOffset.Evaluate(Elapsed());
  if (_transform) _transform->SetPosition(position);
  if (_attachedTransform) _attachedTransform->SetPosition(position);
}

void MoveToByCurve::OnRunEnd() {
  // Taken before it runs, so that a start made inside the callback keeps its own callback.
  auto onComplete = std::move(_onComplete);
  _onComplete = nullptr;
  if (onComplete) onComplete();
}

}  // namespace Moravine::Animations
