#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"

class RotationZByCurve;
class Transform;
namespace Moravine::Animations {
class ScalingByCurve;
}

// The marker drawn around one side of a hinted pair: it pops in, then keeps turning and pulsing
// until it is hidden.
class HintCircle : public Component {
 public:
  Ref<Transform> starsParent;
  Ref<Moravine::Animations::ScalingByCurve> appearAnimation;
  Ref<RotationZByCurve> rotationAnimation;
  Ref<Moravine::Animations::ScalingByCurve> scailingAnimation;

  void Activate(Vector3 position, Transform* parent);
  void Deactivate(Transform* parent);
  void StartStarsAnimation();
  void StopStarsAnimation();

 private:
  Routine StarsAnimation();

  RoutineHandle _starsAnimation;
};
