/*
 * Spins one object from a component that sits on another, first with the clock running and then
 * with it stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/foundation/RotationByZ.h"
#include "support/EngineTest.h"

namespace {
using RotationByZTest = EngineTest;

TEST_F(RotationByZTest, TurnsAQuarterTurnASecondAndStopsWithTheClock) {
  harness->SetFrameDelta(0.25);
  Transform* star = GameObject::Create("star")->transform();
  star->SetRotation(Quaternion::Euler(10, 20, 0));
  auto* spin = GameObject::Create("spinner")->AddComponent<RotationByZ>();
  spin->rotateObject = star;
  spin->rotationSpeed = 90;
  // Four frames of 0.25 s make one second, so 90 degrees a second gives 90 degrees.
  harness->Step(4);
  Vector3 euler = star->rotation().eulerAngles();
  EXPECT_NEAR(euler.z, 90, 1e-3f);
  EXPECT_NEAR(euler.x, 0, 1e-3f);  // x and y are flattened to 0
  EXPECT_NEAR(euler.y, 0, 1e-3f);
  Time::timeScale = 0;
  harness->Step(4);
  EXPECT_NEAR(star->rotation().eulerAngles().z, 90, 1e-3f);
}
}  // namespace
