#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/ScalingByCurve.h"

class GameObject;
class Image;

// One mark of the checkmark row: closed until its pair's star arrives, then open with a pop and
// a fading bright layer.
class DifferenceCheckmark : public Component {
 public:
  Ref<GameObject> imagesParent;
  Ref<Moravine::Animations::ScalingByCurve> scalingAnimation;
  Ref<ImageColorByCurve> brightOpenImageColorAnimation;
  Ref<Image> closed;
  Ref<Image> opened;
  Ref<Image> openedBright;

  bool IsActivated() const;
  void Activate(bool needSound);
  void Deactivate();
  void StartScalingAnimation();
};
