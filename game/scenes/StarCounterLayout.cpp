/*
 * Assembles a star counter in two places: the plate with its icon and count under the parent, and
 * the flying star with its trail under the flight parent. The motion components sit on the plate,
 * which stays active while the star is hidden, and the counter holds references to all of them.
 * Star, trail and spin all start idle and wait for the counter to begin a flight.
 */
#include "game/scenes/StarCounterLayout.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/MoveToByCurve.h"
#include "game/foundation/RotationByZ.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/meta/StarCounter.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/UiRects.h"

using Moravine::Animations::MoveToByCurve;
using Moravine::Animations::ScalingByCurve;

namespace {
// Dots left behind in the world as the star flies; it emits for about as long as a flight.
ParticleSystem* Trail(Transform* parent) {
  auto* trail =
      UiRects::Centred("Star Trail", parent)->gameObject()->AddComponent<ParticleSystem>();
  // Neither starts by itself nor repeats: each flight has to play it. One run emits about 72 dots,
  // 45 a second for 1.6 seconds, and the last fade within 0.6 seconds.
  trail->main.playOnAwake = false;
  trail->main.loop = false;
  trail->main.duration = 1.6f;
  trail->main.simulationSpace = ParticleSystemSimulationSpace::World;
  trail->main.startLifetime = {0.3f, 0.6f};
  trail->main.startSpeed = {10, 40};
  trail->main.startSize = {12, 26};
  trail->main.startColor = {Color(1, 0.95f, 0.7f, 0.9f), Color::white()};
  trail->emission.rateOverTime = 45;
  trail->shape.shapeType = ParticleShapeType::Circle;
  trail->shape.radius = 20;
  return trail;
}
}  // namespace

StarCounter* StarCounterLayout::Build(Transform* parent, Vector2 position,
                                      Transform* flightParent) {
  const MetaKit kit;
  Image* plate =
      kit.Picture("Star Counter", kit.UiSprite("counter_plate"), parent, position, {320, 120});
  plate->type = Image::Type::Sliced;
  GameObject* root = plate->gameObject();
  auto* counter = root->AddComponent<StarCounter>();
  counter->starIcon =
      kit.Picture("Star Icon", kit.UiSprite("star_big"), plate->transform(), {-100, 0}, {110, 110});
  counter->starsCountText =
      ModalLayout::Label(plate->transform(), "", {50, 0}, {180, 90}, 64, ModalLayout::kInkColor);
  Image* star = kit.Picture("Star To Move", kit.UiSprite("star_big"), flightParent, {}, {180, 180});
  counter->starToMove = star->transform();
  // Shown only while it flies.
  star->gameObject()->SetActive(false);
  counter->trailVFX = Trail(flightParent);
  auto* mover = root->AddComponent<MoveToByCurve>();
  // Progress along the path is even, while the sideways offset swells to 120 halfway and returns
  // to 0, so the star flies in an arc yet still lands on its target.
  mover->curve = AnimationCurve{{0, 0}, {1, 1}};
  mover->xOffset = AnimationCurve{{0, 0}, {0.5f, 120}, {1, 0}};
  counter->movingByCurve = mover;
  auto* scaler = root->AddComponent<ScalingByCurve>();
  // The star grows to 1.2 at 0.6 of the curve, then shrinks to 0.6 as it arrives.
  scaler->curve = AnimationCurve{{0, 1}, {0.6f, 1.2f}, {1, 0.6f}};
  counter->scalingByCurve = scaler;
  auto* spin = root->AddComponent<RotationByZ>();
  // The spinner lives on the plate, so it must be told to turn the star; without this target it
  // would not know of it.
  spin->rotateObject = star->transform();
  spin->rotationSpeed = 360;
  spin->SetEnabled(false);
  counter->rotationByZ = spin;
  return counter;
}
