/*
 * Applies the pool's and the callers' settings to the effect's particle systems and times its
 * completion. Play starts the first system and schedules Complete, which hands the effect to
 * _onComplete.
 */
#include "game/meta/VfxObject.h"

#include "engine/core/GameObject.h"

namespace {
constexpr const char* kComplete = "Complete";
}

void VfxObject::SetPosition(Vector3 position) { transform()->SetPosition(position); }

void VfxObject::SetData(std::shared_ptr<Mesh> mesh, float emissionRate) {
  for (const auto& system : _particle) {
    if (!system) continue;
    system->shape.shapeType = ParticleShapeType::MeshOutline;
    system->shape.mesh = mesh;
    system->emission.rateOverTime = emissionRate;
  }
}

void VfxObject::Play() {
  if (_particle.empty() || !_particle.front()) return;
  ParticleSystem& clock = *_particle.front();
  clock.Play(true);
  // The pending completion goes first, so a replay is timed from now.
  CancelInvoke(kComplete);
  // A duration of 2 with a delay of 0.5 completes after 2.5 seconds.
  Invoke(kComplete, clock.main.duration + delayAfterComplete, [this] { Complete(); });
}

void VfxObject::Complete() {
  if (_onComplete) _onComplete(this);
}

void VfxObject::Activate() { gameObject()->SetActive(true); }

void VfxObject::Deactivate() { gameObject()->SetActive(false); }

void VfxObject::SetParent(Transform* parent) { transform()->SetParent(parent, true); }
