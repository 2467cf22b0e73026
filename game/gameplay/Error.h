#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/RotationZByCurve.h"

class Transform;

// A miss mark: shown where a tap missed, for one run of its rotation.
class Error : public Component {
 public:
  Ref<Transform> imagePivot;
  Ref<RotationZByCurve> rotationAnimation;

  bool IsActive() const;
  // At a world point.
  void Activate(float x, float y);

  void Update() override;

 private:
  void Hide();
};
