#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

// One live particle, in its system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 0;
  float remainingLifetime = 0;
  float startSize = 1;
  Color startColor = Color::white();
  float rotation = 0;  // degrees about z
};
