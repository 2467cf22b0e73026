#include "game/scenes/MetaEffectsLayout.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/VFXPool.h"
#include "game/scenes/UiRects.h"

namespace {
constexpr Color kGold{1, 0.78f, 0.18f, 1};
constexpr Color kWhiteGold{1, 0.95f, 0.6f, 1};

// A system that sparkles along its mesh's outline for a little while: the mesh and the rate are
// given when the effect is shaped to a layer.
Prefab Sparkle(const std::string& name, Color color) {
  return Prefab{name, [name, color](Transform* parent) {
                  GameObject* root = UiRects::Centred(name, parent, {}, {10, 10})->gameObject();
                  auto* effect = root->AddComponent<VfxObject>();
                  auto* system = root->AddComponent<ParticleSystem>();
                  system->main.playOnAwake = false;
                  system->main.loop = false;
                  system->main.duration = 0.7f;
                  system->main.startLifetime = {0.6f, 1.2f};
                  system->main.startSpeed = {30, 120};
                  system->main.startSize = {22, 46};
                  system->main.startColor = {color, kWhiteGold};
                  system->main.gravityModifier = -8;
                  system->emission.rateOverTime = 30;
                  system->shape.shapeType = ParticleShapeType::MeshOutline;
                  effect->_particle = {system};
                  effect->delayAfterComplete = 1.0f;
                  return root;
                }};
}

Prefab Explosion() {
  return Prefab{
      "Explosion", [](Transform* parent) {
        GameObject* root = UiRects::Centred("Explosion", parent, {}, {10, 10})->gameObject();
        auto* effect = root->AddComponent<VfxObject>();
        auto* system = root->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.loop = false;
        system->main.duration = 0.4f;
        system->main.startLifetime = {0.35f, 0.7f};
        system->main.startSpeed = {260, 620};
        system->main.startSize = {18, 40};
        system->main.startColor = {kGold, kWhiteGold};
        system->main.gravityModifier = 40;
        system->emission.rateOverTime = 0;
        system->emission.bursts = {{0, 28}};
        system->shape.shapeType = ParticleShapeType::Circle;
        system->shape.radius = 24;
        effect->_particle = {system};
        effect->delayAfterComplete = 0.7f;
        return root;
      }};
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
