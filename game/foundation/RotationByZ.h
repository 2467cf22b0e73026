#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Spins a transform about z at rotationSpeed degrees a second of scaled time while enabled.
class RotationByZ : public Component {
 public:
  Ref<Transform> rotateObject;
  float rotationSpeed = 0;

  void Update() override;
};
