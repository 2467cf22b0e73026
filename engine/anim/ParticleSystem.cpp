/*
 * Keeps live particle systems moving: StepAll hands each active one to Simulate, which ages its
 * particles, drops the expired ones and emits those due in the step. EmitOver finds the birth
 * moments from the rate and the bursts, and SpawnOne builds each particle and ages it to the end
 * of the step. The elapsed time, the fractional carry and the generator state persist between
 * steps; PlaySelf resets them only when starting from Stopped.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Velocity changes before position, so gravity already counts in the same step: from rest, a
// modifier of 1 over 0.1 s gives -0.981 and a move of -0.0981.
void Age(Particle& p, float seconds, float gravityModifier) {
  p.velocity.y -= gravityModifier * kGravity * seconds;
  p.position += p.velocity * seconds;
  p.remainingLifetime -= seconds;
}
}  // namespace

StageList<ParticleSystem>& ParticleSystem::Live() {
  // Created on first use, so a system constructed during static initialisation still finds a ready
  // list.
  static StageList<ParticleSystem> live;
  return live;
}

ParticleSystem::ParticleSystem() { Live().Add(this); }
ParticleSystem::~ParticleSystem() { Live().Remove(this); }

void ParticleSystem::StepAll() {
  Live().ForEach([](ParticleSystem* system) {
    if (!system->isActiveAndEnabled()) return;
    system->Simulate(system->main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  });
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren || !gameObject()) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
  if (state_ == State::Playing) return;
  // A paused system skips this reset and resumes with its clock, carry and random sequence intact.
  if (state_ == State::Stopped) {
    elapsed_ = 0;
    rateCarry_ = 0;
    // Xorshift maps zero to zero, so a zero seed would make every draw 0.
    random_ = randomSeed != 0 ? randomSeed : 1;
    emitting_ = true;
    fresh_ = true;
  }
  state_ = State::Playing;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* system : Family(withChildren)) {
    system->state_ = State::Stopped;
    // Particles that are not cleared still age, because Simulate returns early only for a paused
    // system.
    system->emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) {
    if (system->state_ == State::Playing) system->state_ = State::Paused;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem* s) { return !s->isStopped() || !s->particles_.empty(); };
  if (!withChildren || !gameObject()) return alive(this);
  const auto family = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
  return std::any_of(family.begin(), family.end(), alive);
}

float ParticleSystem::time() const {
  const double duration = main.duration;
  if (duration <= 0) return 0;
  // At 12 s with a duration of 5, a looping system reads 2 and a one-shot reads 5.
  return static_cast<float>(main.loop ? std::fmod(elapsed_, duration)
                                      : std::min(elapsed_, duration));
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Simulate(float deltaTime) {
  // A zero step leaves before fresh_ is cleared, so bursts at time 0 stay due.
  if (state_ == State::Paused || deltaTime <= 0) return;
  // Aging comes before emission because SpawnOne ages newborns itself; the other order would age
  // them twice.
  for (Particle& p : particles_) Age(p, deltaTime, main.gravityModifier);
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (state_ == State::Playing && emitting_) {
    const double from = elapsed_;
    const double to = elapsed_ + deltaTime;
    // A one-shot system emits only within its duration; a looping one goes on.
    const double emitTo = main.loop ? to : std::min(to, static_cast<double>(main.duration));
    // The real end of the step is passed along with the emission end. With a one-shot of 5 s
    // stepped from 4.9 to 5.1, a particle born at 5 has still aged 0.1.
    if (emission.enabled && emitTo > from) EmitOver(from, emitTo, to);
    fresh_ = false;
    elapsed_ = to;
    if (!main.loop && elapsed_ >= main.duration) emitting_ = false;
  }
  // A one-shot counts as playing until its last particle has died.
  if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::EmitOver(double from, double to, double frameEnd) {
  // Particles are born at their own moments inside the step and have aged since.
  if (emission.rateOverTime > 0) {
    const double rate = emission.rateOverTime;
    const double carried = rateCarry_;
    rateCarry_ += rate * (to - from);
    // At rate 10, a first step of 0.25 s accumulates 2.5: two particles are born at 0.1 and 0.2,
    // and 0.5 is carried. The next birth then falls at 0.25 + (1 - 0.5) / 10 = 0.3. The small
    // addend counts a sum that rounding left just below a whole number.
    const auto count = static_cast<int>(std::floor(rateCarry_ + 1e-9));
    rateCarry_ -= count;
    for (int j = 1; j <= count; ++j) SpawnOne(frameEnd - (from + (j - carried) / rate));
  }
  const double duration = main.duration;
  if (emission.bursts.empty() || duration <= 0) return;
  // Bursts are due after the lower bound and up to the upper one, so the first step moves its
  // bound just below 0 to include a burst at 0.
  const double after = fresh_ ? std::nextafter(from, -HUGE_VAL) : from;
  const auto firstCycle = static_cast<int64_t>(std::floor(std::max(after, 0.0) / duration));
  // A step may cross cycles: with a duration of 5, going from 4.9 to 5.1 visits cycles 0 and 1,
  // and a burst at time 0 fires for cycle 1 at 5.
  const auto lastCycle = main.loop ? static_cast<int64_t>(std::floor(to / duration)) : 0;
  for (int64_t cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    for (const ParticleBurst& burst : emission.bursts) {
      const double at = cycle * duration + burst.time;
      if (burst.time > duration || at <= after || at > to) continue;
      for (int i = 0; i < burst.count; ++i) SpawnOne(frameEnd - at);
    }
  }
}

float ParticleSystem::NextUnit() {
  // xorshift32: small, fast and the same on every platform.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The upper 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::SpawnOne(double age) {
  // Births over the limit are dropped, not postponed, and use no random draws.
  if (particleCount() >= main.maxParticles) return;
  Particle p;
  // The order of the draws is part of what a seed produces; reordering them changes every seeded
  // effect.
  p.startLifetime = main.startLifetime.Pick(NextUnit());
  const float speed = main.startSpeed.Pick(NextUnit());
  p.startSize = main.startSize.Pick(NextUnit());
  p.rotation = main.startRotation.Pick(NextUnit());
  p.startColor = main.startColor.Pick(NextUnit());
  p.remainingLifetime = p.startLifetime;
  Vector3 direction;
  ShapePoint(p.position, direction);
  // World particles are converted once, at birth, and do not follow the transform later. The
  // direction is only rotated, so scale does not change the speed.
  if (main.simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
    p.position = transform()->TransformPoint(p.position);
    direction = transform()->rotation() * direction;
  }
  p.velocity = direction * speed;
  Age(p, static_cast<float>(std::max(age, 0.0)), main.gravityModifier);
  // A particle whose whole life fell inside the step is not stored: a lifetime of 0.2 at age 0.3
  // leaves -0.1.
  if (p.remainingLifetime > 0) particles_.push_back(p);
}

void ParticleSystem::ShapePoint(Vector3& position, Vector3& direction) {
  position = {};
  direction = {0, 1, 0};
  if (!shape.enabled) return;
  switch (shape.shapeType) {
    case ParticleShapeType::Cone: {
      position = {(2 * NextUnit() - 1) * shape.radius, 0, 0};
      // The draw is mapped to -1 up to 1: with an angle of 25, a draw of 0.75 leans 12.5 degrees
      // towards +x.
      const float spread = (2 * NextUnit() - 1) * shape.angle * kDegToRad;
      direction = {std::sin(spread), std::cos(spread), 0};
      return;
    }
    case ParticleShapeType::Circle: {
      const float angle = NextUnit() * shape.arc * kDegToRad;
      // The square root spreads points evenly over the disc's area: a draw of 0.25 gives half the
      // radius, which encloses a quarter of the area.
      const float reach = shape.radius * std::sqrt(NextUnit());
      direction = {std::cos(angle), std::sin(angle), 0};
      position = direction * reach;
      return;
    }
    case ParticleShapeType::MeshOutline: {
      // Drawn before the mesh is checked, so a missing mesh uses up as many random values as a
      // present one.
      const float along = NextUnit();
      if (!shape.mesh || shape.mesh->vertices.empty()) {
        if (reportedMissingMesh_) return;
        reportedMissingMesh_ = true;
        Debug::LogError("ParticleSystem on '" + gameObject()->name +
                        "': the mesh outline shape has no mesh; emitting from the centre");
        return;
      }
      position = shape.mesh->PointAlongOutline(along * shape.mesh->OutlineLength(), &direction);
      return;
    }
  }
}
