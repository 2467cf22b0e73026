#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Mesh.h"
#include "engine/core/Color.h"

// A start value drawn uniformly between two bounds for each particle (one value when equal).
struct ParticleRange {
  float min = 0, max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float value) : min(value), max(value) {}
  constexpr ParticleRange(float min_, float max_) : min(min_), max(max_) {}
  float Pick(float unit) const { return min + (max - min) * unit; }
};

struct ParticleColorRange {
  Color min = Color::white(), max = Color::white();
  constexpr ParticleColorRange() = default;
  constexpr ParticleColorRange(Color value) : min(value), max(value) {}
  constexpr ParticleColorRange(Color min_, Color max_) : min(min_), max(max_) {}
  Color Pick(float unit) const { return Color::LerpUnclamped(min, max, unit); }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// Cone and circle lie in the xy plane: a cone emits upwards (+y) from a base segment of the
// radius, spreading by its angle; a circle emits outwards from a disc. MeshOutline emits from
// points spread evenly along the mesh's outline, outwards.
enum class ParticleShapeType { Cone, Circle, MeshOutline };

struct ParticleMainModule {
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  ParticleRange startLifetime = 5;
  ParticleRange startSpeed = 5;
  ParticleRange startSize = 1;
  ParticleRange startRotation = 0;
  ParticleColorRange startColor;
  float gravityModifier = 0;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  int maxParticles = 1000;
  bool useUnscaledTime = false;
};

// count particles at a time into each cycle of the system's duration.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float angle = 25;  // degrees either side of the cone's axis
  float radius = 1;
  float arc = 360;  // degrees of the circle that emit
  std::shared_ptr<Mesh> mesh;
};
