#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/foundation/ScalingByCurve.h"

class Image;
class Transform;

// The circle drawn round one side of a found pair.
class FindCircle : public Component {
 public:
  // Scaled by the appearance.
  Ref<Image> image;
  Ref<Moravine::Animations::ScalingByCurve> scalingAnimation;
  // The Index of the trigger it marks.
  int index = 0;

  // At a world point, under the copy's circles parent.
  void Activate(Vector3 position, Transform* parent, int circleIndex, Vector3 targetScale);
  void Deactivate(Transform* parent, Vector3 targetScale);
  // Replays the appearance.
  void ForceAnimate();
};
