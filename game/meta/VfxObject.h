#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Mesh.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

// One pooled particle effect: the sparkle over a built layer, an explosion of the chest popup.
// Once played it reports itself complete when its first system's cycle and a little more have
// passed, and the pool takes it back.
class VfxObject : public Component {
 public:
  // The first system is the effect's clock.
  std::vector<Ref<ParticleSystem>> _particle;
  // Extra seconds after the first system's duration before the effect is complete.
  float delayAfterComplete = 0;
  // Set by the pool: its Push.
  std::function<void(VfxObject*)> _onComplete;

  void SetPosition(Vector3 position);
  // Every system emits from the mesh's outline at the given rate.
  void SetData(std::shared_ptr<Mesh> mesh, float emissionRate);
  // A second play before the first one has completed starts the effect over and completes it
  // once, so that the pool never holds it twice.
  void Play();
  void Complete();
  void Activate();
  void Deactivate();
  void SetParent(Transform* parent);
};
