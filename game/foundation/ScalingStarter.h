#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/ScalingByCurve.h"

// Pops its target in with a scaling animation whenever it is enabled.
class ScalingStarter : public Component {
 public:
  Ref<Moravine::Animations::ScalingByCurve> scalingAnimation;
  Ref<Transform> target;

  void OnEnable() override;
};
