/*
 * Checks how many particles a ParticleSystem holds over time, where its shapes place and aim them,
 * and how play, pause, stop and clear act on it and its children. MakeSystem hands out systems
 * that wait for Play and whose particles do not die during a test, so a count equals what was
 * emitted. Tests that set no rate rely on the default of ten per second. Time moves only through
 * the harness, in frames of 0.125 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {
class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An eighth of a second is exact in binary, so frame times add up without rounding and the
    // counts can be compared exactly.
    harness->SetFrameDelta(0.125);
  }

  // A system that does not start by itself, with particles that outlive the tests.
  ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // The object is inactive while the component is added and set up; otherwise playOnAwake could
    // start the system before it is turned off.
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.startLifetime = 100;
    go->SetActive(true);
    return system;
  }

  // Projects p onto the segment by x and y and clamps the fraction to 0..1, so that beyond an end
  // the distance is to that end. The points a and b must differ, since their squared distance is
  // the divisor.
  static float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float t =
        std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / ab.sqrMagnitude(), 0.f, 1.f);
    return Vector3::Distance(p, a + ab * t);
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateOverTime) {
  struct RateCase {
    float rate;
    double seconds;
    int expected;
  };
  // The rates rarely give whole particles per frame: 3 per second is 0.375 a frame, so the
  // fraction must carry over for eight frames to make 3.
  for (const RateCase c :
       {RateCase{10, 1, 10}, RateCase{10, 2.5, 25}, RateCase{3, 1, 3}, RateCase{24, 0.5, 12}}) {
    ParticleSystem* system = MakeSystem("sparkles");
    system->emission.rateOverTime = c.rate;
    system->Play();
    harness->StepSeconds(c.seconds);
    EXPECT_EQ(system->particleCount(), c.expected) << c.rate << " per second for " << c.seconds;
    // Removed at once, so that no earlier system runs on beside the next case.
    DestroyImmediate(system->gameObject());
  }
}

TEST_F(ParticleSystemTest, ARateSetWhilePlayingTakesOverFromThere) {
  ParticleSystem* system = MakeSystem("sparkles");
  system->emission.rateOverTime = 10;
  system->Play();
  harness->StepSeconds(1);
  system->emission.rateOverTime = 40;
  harness->StepSeconds(0.5);
  // Ten from the first second and 40 · 0.5 = 20 since. Applying the new rate to the whole 1.5 s
  // would give 60.
  EXPECT_EQ(system->particleCount(), 30);
}

TEST_F(ParticleSystemTest, AOneShotSystemEmitsForItsDurationAndStopsWhenItsParticlesDie) {
  ParticleSystem* system = MakeSystem("burst");
  system->main.loop = false;
  system->main.duration = 1;
  system->main.startLifetime = 2;
  system->emission.rateOverTime = 8;
  system->emission.bursts = {{0, 5}};
  system->Play();
  harness->Step();
  EXPECT_EQ(system->particleCount(), 6);  // the burst at 0 and one from the rate
  harness->StepSeconds(1.5);
  // At 1.625 s the total is 5 from the burst and 8 from the one second of emission; with a
  // lifetime of 2 s none has died yet.
  EXPECT_EQ(system->particleCount(), 13);
  EXPECT_FALSE(system->isEmitting());
  // A system that ran out its duration still counts as playing while particles live, unlike one
  // ended by Stop. By 3.625 s the last, emitted at about 1 s, are gone too.
  EXPECT_TRUE(system->isPlaying());
  harness->StepSeconds(2);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopEitherClearsOrLetsParticlesLiveOn) {
  ParticleSystem* system = MakeSystem("trail");
  system->Play();
  harness->StepSeconds(1);
  // StopEmitting ends playing at once but keeps the ten particles moving, so isPlaying and IsAlive
  // differ until the clear.
  system->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  harness->StepSeconds(1);
  EXPECT_EQ(system->particleCount(), 10);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_TRUE(system->IsAlive());

  system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
  ParticleSystem* system = MakeSystem("frozen");
  system->Play();
  harness->StepSeconds(0.5);
  system->Pause();
  // A copy of the position, to compare with the same particle after a second of paused frames.
  const Vector3 where = system->particles().front().position;
  harness->StepSeconds(1);
  EXPECT_EQ(system->particleCount(), 5);
  EXPECT_EQ(system->particles().front().position, where);
  EXPECT_TRUE(system->isPaused());
  system->Play();
  harness->StepSeconds(0.5);
  // Play after Pause goes on from where it was: the five old particles stay and five new ones join
  // them.
  EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildSystems) {
  ParticleSystem* parent = MakeSystem("effect");
  ParticleSystem* child = MakeSystem("glow", parent->transform());
  parent->Play();
  harness->StepSeconds(0.5);
  EXPECT_EQ(child->particleCount(), 5);
  // Passing false keeps the call to this system alone. Play and Stop without an argument reach the
  // child as well.
  parent->Clear(false);
  EXPECT_EQ(parent->particleCount(), 0);
  EXPECT_EQ(child->particleCount(), 5);
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, MeshOutlineSpawnPointsLieOnTheOutline) {
  ParticleSystem* system = MakeSystem("layer sparkle");
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
  system->shape.shapeType = ParticleShapeType::MeshOutline;
  system->shape.mesh = mesh;
  // Without speed the particles stay where they were spawned, so their positions can be tested
  // against the outline.
  system->main.startSpeed = 0;
  system->emission.rateOverTime = 200;
  system->Play();
  harness->StepSeconds(1);
  ASSERT_EQ(system->particleCount(), 200);
  int onEachSide[4] = {0, 0, 0, 0};
  for (const Particle& p : system->particles()) {
    float nearest = 1e9f;
    // The sides join neighbouring vertices, and the modulo closes the loop from the last back to
    // the first. Of a perimeter of 12, a side of length 4 should get about 67 of the 200 particles
    // and one of length 2 about 33. A particle on a corner counts for both of its sides.
    for (int side = 0; side < 4; ++side) {
      const float d =
          DistanceToSegment(p.position, mesh->vertices[side], mesh->vertices[(side + 1) % 4]);
      if (d < 1e-4f) ++onEachSide[side];
      nearest = std::min(nearest, d);
    }
    EXPECT_LT(nearest, 1e-4f) << p.position.x << ", " << p.position.y;
  }
  // Spread by length: the long sides get about twice what the short ones do.
  EXPECT_GT(onEachSide[0], onEachSide[1]);
  EXPECT_GT(onEachSide[2], onEachSide[3]);
}

TEST_F(ParticleSystemTest, ShapesAimTheirParticles) {
  ParticleSystem* circle = MakeSystem("ring");
  circle->shape.shapeType = ParticleShapeType::Circle;
  circle->shape.radius = 2;
  ParticleSystem* cone = MakeSystem("fountain");
  // Only the angle is set here; the cone is the default shape.
  cone->shape.angle = 30;
  for (ParticleSystem* s : {circle, cone}) {
    s->main.startSpeed = 1;
    s->Play();
  }
  harness->StepSeconds(1);
  // Spawned within a radius of 2 and moving at speed 1 for at most a second, a particle can be no
  // farther than 3 from the centre. A positive dot product of position and velocity means it moves
  // outwards.
  for (const Particle& p : circle->particles()) {
    // Outwards from the disc: the velocity points along the position.
    EXPECT_LE(p.position.magnitude(), 2 + 1.0001f);
    EXPECT_GT(p.position.x * p.velocity.x + p.position.y * p.velocity.y, 0);
  }
  for (const Particle& p : cone->particles()) {
    // At speed 1 the y component is the cosine of the angle from straight up, so within 30 degrees
    // it is at least about 0.866.
    EXPECT_GE(p.velocity.y, std::cos(30 * 3.14159265f / 180) - 1e-4f);
  }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto run = [&](uint32_t seed) {
    ParticleSystem* system = MakeSystem("seeded");
    system->shape.shapeType = ParticleShapeType::Circle;
    // The seed is set before Play, so that it governs every particle of the run. Positions are
    // compared exactly: equal seeds must repeat the same numbers, not merely similar ones.
    system->randomSeed = seed;
    system->Play();
    harness->StepSeconds(1);
    std::vector<Vector3> where;
    for (const Particle& p : system->particles()) where.push_back(p.position);
    DestroyImmediate(system->gameObject());
    return where;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenActivatedAndDeactivationClears) {
  GameObject* go = GameObject::Create("confetti");
  go->SetActive(false);
  auto* system = go->AddComponent<ParticleSystem>();
  // playOnAwake is left at its default here. Adding the component to an inactive object starts
  // nothing; activation does.
  EXPECT_FALSE(system->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(system->isPlaying());
  harness->StepSeconds(0.5);
  EXPECT_EQ(system->particleCount(), 5);
  // Deactivating both stops the system and drops its particles, with no call to Stop or Clear.
  go->SetActive(false);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}
}  // namespace
