#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/Particle.h"
#include "engine/anim/ParticleModules.h"
#include "engine/core/Component.h"
#include "engine/core/StageList.h"

// A particle system simulated on the CPU in the animation stage, deterministically: every
// restart reseeds its generator with randomSeed. It emits for main.duration (again and again when
// looping); a finished or stopped system lets its particles live out their lifetimes. The *All
// operations act on the systems of this object's children too, when withChildren is set.
class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  uint32_t randomSeed = 1;

  // Starts from the beginning, or resumes a paused system; a playing one carries on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Freezes the simulation where it is.
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Playing or paused, or with particles still alive.
  bool IsAlive(bool withChildren = true) const;

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  // Seconds into the current cycle.
  float time() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;

  // Advances this system alone by the given time, as a frame does.
  void Simulate(float deltaTime);
  // The animation stage's pass over every system.
  static void StepAll();

 private:
  enum class State { Stopped, Playing, Paused };
  static StageList<ParticleSystem>& Live();
  std::vector<ParticleSystem*> Family(bool withChildren);
  float NextUnit();
  void PlaySelf();
  void EmitOver(double from, double to, double frameEnd);
  void SpawnOne(double age);
  void ShapePoint(Vector3& position, Vector3& direction);

  State state_ = State::Stopped;
  bool emitting_ = false;
  // The start of the run has not been simulated yet, so bursts at time 0 are still due.
  bool fresh_ = false;
  bool reportedMissingMesh_ = false;
  double elapsed_ = 0;
  double rateCarry_ = 0;
  uint32_t random_ = 1;
  std::vector<Particle> particles_;
};
