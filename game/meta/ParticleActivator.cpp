/*
 * Starts the popup's particle effects: Explosion takes an effect from the pool for each call,
 * while Burst and Confetti activate and play one fixed system each.
 */
#include "game/meta/ParticleActivator.h"

#include "engine/core/GameObject.h"

namespace {
void PlayFromStart(const Ref<ParticleSystem>& system) {
  if (!system) return;
  system->gameObject()->SetActive(true);
  system->Play();
}
}  // namespace

void ParticleActivator::Explosion(Vector2 position) {
  if (!_explosionPool) return;
  VfxObject* effect = _explosionPool->Pop();
  if (!effect) return;
  effect->SetPosition({position.x, position.y, 0});
  effect->Play();
}

void ParticleActivator::Burst() { PlayFromStart(_starBurst); }

void ParticleActivator::Confetti() { PlayFromStart(_confetti); }
