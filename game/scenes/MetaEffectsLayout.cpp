#include "game/scenes/MetaEffectsLayout.h"

#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/VFXPool.h"
#include "game/scenes/UiRects.h"

namespace {
constexpr Color kGold{1, 0.78f, 0.18f, 1};
constexpr Color kWhiteGold{1, 0.95f, 0.6f, 1};

// A pooled effect of one system that plays once, shaped by `setUp`; it is complete `linger`
// seconds after its system's cycle, when its last particles are gone.
Prefab Effect(const std::string& name, float linger, std::function<void(ParticleSystem&)> setUp) {
  return Prefab{name, [name, linger, setUp](Transform* parent) {
                  GameObject* root = UiRects::Centred(name, parent, {}, {10, 10})->gameObject();
                  auto* effect = root->AddComponent<VfxObject>();
                  auto* system = root->AddComponent<ParticleSystem>();
                  system->main.playOnAwake = false;
                  system->main.loop = false;
                  setUp(*system);
                  effect->_particle = {system};
                  effect->delayAfterComplete = linger;
                  return root;
                }};
}

// Sparkles along the mesh's outline for a little while: the mesh and the rate are given when the
// effect is shaped to a layer.
Prefab Sparkle(const std::string& name, Color color) {
  return Effect(name, 1.0f, [color](ParticleSystem& system) {
    system.main.duration = 0.7f;
    system.main.startLifetime = {0.6f, 1.2f};
    system.main.startSpeed = {30, 120};
    system.main.startSize = {22, 46};
    system.main.startColor = {color, kWhiteGold};
    system.main.gravityModifier = -8;
    system.emission.rateOverTime = 30;
    system.shape.shapeType = ParticleShapeType::MeshOutline;
  });
}

Prefab Explosion() {
  return Effect("Explosion", 0.7f, [](ParticleSystem& system) {
    system.main.duration = 0.4f;
    system.main.startLifetime = {0.35f, 0.7f};
    system.main.startSpeed = {260, 620};
    system.main.startSize = {18, 40};
    system.main.startColor = {kGold, kWhiteGold};
    system.main.gravityModifier = 40;
    system.emission.rateOverTime = 0;
    system.emission.bursts = {{0, 28}};
    system.shape.shapeType = ParticleShapeType::Circle;
    system.shape.radius = 24;
  });
}
}  // namespace

VFXPool* MetaEffectsLayout::Pool(const std::string& name, Transform* parent, int capacity) {
  auto* pool = UiRects::Stretched(name, parent)->gameObject()->AddComponent<VFXPool>();
  pool->_capacity = capacity;
  return pool;
}

VFXPool* MetaEffectsLayout::LayerSparkles(Transform* parent) {
  VFXPool* pool = Pool("Layer Sparkles", parent, 4);
  pool->_templates = {Sparkle("Gold Sparkle", kGold), Sparkle("Pale Sparkle", kWhiteGold)};
  return pool;
}

VFXPool* MetaEffectsLayout::Explosions(Transform* parent) {
  VFXPool* pool = Pool("Explosions", parent, 5);
  pool->_templates = {Explosion()};
  return pool;
}
