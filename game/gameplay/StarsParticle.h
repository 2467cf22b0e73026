#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"

class ParticleSystem;
class RectTransform;

// One star flying from a found difference to its checkmark: straight, or for the showy path by
// way of an orbit around a fixed point. Its callback runs once, at arrival or when it is flushed.
class StarsParticle : public Component {
 public:
  Ref<ParticleSystem> particleSystem;
  float moveTime = 1;
  float startLerp = 0;
  Ref<RectTransform> orbiter;
  float speed = 50;
  float exitSpeed = 150;
  float orbitSpeed = 180;
  float orbitDuration = 2;

  bool IsActive() const;

  void Activate(Vector3 startPosition, Vector3 endPosition, std::function<void()> callback);
  void ActivateOrbitalStars(Vector3 startPosition, Vector3 endPosition, Vector3 pointB,
                            float orbitalRadius, std::function<void()> callback, bool isLastDiff);
  void Deactivate();
  void InvokeCallback();

 private:
  void Begin(Vector3 startPosition, Vector3 endPosition, std::function<void()> callback,
             bool isLastDiff);
  Routine Fly(bool isLastDiff);
  Routine FlyStraight();
  Routine FlyOrbital();
  Routine Arrive();

  Vector3 _startPosition;
  Vector3 _endPosition;
  float _lerp = 0;
  float _lerpSpeed = 1;
  std::function<void()> _callback;
  Vector3 _pointB;
  Vector3 _pointC;
  float _orbitRadius = 10;
};
