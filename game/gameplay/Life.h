#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ScalingByCurve.h"

class GameObject;
class Image;

// One icon of the lives row: lit while the life is left, dark once it is lost.
class Life : public Component {
 public:
  bool isActive = true;
  Ref<GameObject> activeObj;
  Ref<GameObject> inActiveObj;
  // Scaled by both animations.
  Ref<Image> image;
  Ref<Moravine::Animations::ScalingByCurve> scalingActiveAnimation;
  Ref<Moravine::Animations::ScalingByCurve> scalingInActiveAnimation;

  // Going out, the lit icon stays in view until its animation ends.
  void SetState(bool setValue);
  void DisableActiveLife();
  // The highlight: the going-out animation without the change.
  void Animate();
};
