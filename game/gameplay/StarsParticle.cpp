/*
 * Flies one star along a path in a coroutine. Both activation methods go through Begin, which
 * places the star, stores its callback and starts Fly; Fly awaits the straight or the orbital path
 * and then Arrive. The orbit centre and radius travel in fields, so they must be set before Begin
 * starts the routine.
 */
#include "game/gameplay/StarsParticle.h"

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioSettings.h"

namespace {
// Lengths up to this count as zero, which avoids dividing by almost nothing.
constexpr float kTiny = 1e-5f;
constexpr float kEntryReached = 0.05f;
constexpr float kDegrees = 57.29578f;

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const Vector3 delta = to - from;
  const float distance = delta.magnitude();
  // A step that would overshoot lands on the target: with 3 left and a step of 5, the result is
  // the target itself.
  return distance <= maxStep || distance <= kTiny ? to : from + delta / distance * maxStep;
}

Vector3 Direction(Vector3 v) {
  const float length = v.magnitude();
  return length <= kTiny ? Vector3::zero() : v / length;
}
}  // namespace

bool StarsParticle::IsActive() const { return gameObject()->activeSelf(); }

void StarsParticle::Activate(Vector3 startPosition, Vector3 endPosition,
                             std::function<void()> callback) {
  Begin(startPosition, endPosition, std::move(callback), false);
}

void StarsParticle::ActivateOrbitalStars(Vector3 startPosition, Vector3 endPosition, Vector3 pointB,
                                         float orbitalRadius, std::function<void()> callback,
                                         bool isLastDiff) {
  _pointB = pointB;
  _orbitRadius = orbitalRadius;
  // Only isLastDiff selects the orbit; when it is false the star flies straight and the centre and
  // radius go unused.
  Begin(startPosition, endPosition, std::move(callback), isLastDiff);
}

void StarsParticle::Begin(Vector3 startPosition, Vector3 endPosition,
                          std::function<void()> callback, bool isLastDiff) {
  _startPosition = startPosition;
  _endPosition = endPosition;
  transform()->SetPosition(startPosition);
  _lerp = startLerp;
  // Progress per second: a moveTime of 2 gives 0.5. Zero or less gives 0, which FlyStraight takes
  // as no flight.
  _lerpSpeed = moveTime > 0 ? 1 / moveTime : 0;
  gameObject()->SetActive(true);
  _callback = std::move(callback);
  if (particleSystem) {
    particleSystem->Clear();
    particleSystem->Play();
  }
  StartCoroutine(Fly(isLastDiff));
}

Routine StarsParticle::Fly(bool isLastDiff) {
  if (isLastDiff) {
    co_await FlyOrbital();
  } else {
    co_await FlyStraight();
  }
  co_await Arrive();
}

Routine StarsParticle::FlyStraight() {
  // With no flight time the star is already there.
  while (_lerp < 1 && _lerpSpeed > 0) {
    _lerp += _lerpSpeed * Time::deltaTime;
    // The last step may carry _lerp past 1; the clamp keeps the star from passing its end.
    transform()->SetPosition(_startPosition +
                             (_endPosition - _startPosition) * Mathf::Clamp01(_lerp));
    co_await WaitFrame{};
  }
}

Routine StarsParticle::FlyOrbital() {
  AudioSettings::Play(SoundTypes::ShineAppearSound);
  orbiter = static_cast<RectTransform*>(transform());
  Transform* star = transform();
  star->SetPosition(_startPosition);
  _pointC = _endPosition;

  // The point where the line from the centre to the star meets the circle.
  const Vector3 entry = _pointB + Direction(star->position() - _pointB) * _orbitRadius;
  while ((star->position() - entry).magnitude() > kEntryReached) {
    star->SetPosition(MoveTowards(star->position(), entry, speed * Time::deltaTime));
    co_await WaitFrame{};
  }

  float angle = std::atan2(entry.y - _pointB.y, entry.x - _pointB.x) * kDegrees;
  // The default 180 degrees per second for 2 seconds makes about one full turn.
  for (float timer = 0; timer < orbitDuration;) {
    timer += Time::deltaTime;
    angle += orbitSpeed * Time::deltaTime;
    const float radians = angle / kDegrees;
    star->SetPosition(
        _pointB + Vector3{_orbitRadius * std::cos(radians), _orbitRadius * std::sin(radians), 0});
    co_await WaitFrame{};
  }

  const Vector3 from = star->position();
  const Vector3 toC = Direction(_pointC - from);
  // The sideways direction of the exit, at right angles to it: toC (1, 0) gives (0, -1).
  const Vector3 side = Direction({toC.y, -toC.x, 0});
  // Bends the exit into a curve: with radius 10 the control point lies 5 ahead and 3 to the side.
  const Vector3 control = from + toC * _orbitRadius * 0.5f + side * _orbitRadius * 0.3f;
  // The two legs through the control point are never shorter than the curve, so the average speed
  // does not exceed exitSpeed.
  const float length = (control - from).magnitude() + (_pointC - control).magnitude();
  const float duration = exitSpeed > 0 ? length / exitSpeed : 0;
  for (float t = 0; t < 1;) {
    t = duration > 0 ? t + Time::deltaTime / duration : 1;
    const float u = 1 - t;
    // A quadratic Bezier curve; halfway, the three weights are 0.25, 0.5 and 0.25.
    star->SetPosition(from * (u * u) + control * (2 * u * t) + _pointC * (t * t));
    co_await WaitFrame{};
  }
}

Routine StarsParticle::Arrive() {
  InvokeCallback();
  if (particleSystem) particleSystem->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  // Particles already emitted get a second to finish. The star still counts as active meanwhile,
  // so the pool does not reuse it.
  co_await WaitSeconds{1};
  Deactivate();
}

void StarsParticle::Deactivate() { gameObject()->SetActive(false); }

void StarsParticle::InvokeCallback() {
  // Cleared before it runs, so a callback that flushes this star cannot run it twice.
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
}
