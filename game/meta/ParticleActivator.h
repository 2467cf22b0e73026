#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/meta/VFXPool.h"

// The chest popup's fireworks: pooled explosions where the hints land, and two fixed bursts that
// its clips fire.
class ParticleActivator : public Component {
 public:
  Ref<ParticleSystem> _starBurst;
  Ref<ParticleSystem> _confetti;
  Ref<VFXPool> _explosionPool;

  void Explosion(Vector2 position);
  // Clip events.
  void Burst();
  void Confetti();
};
