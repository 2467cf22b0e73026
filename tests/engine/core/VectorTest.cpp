/*
 * Checks spherical interpolation case by case: the direction turns at an even rate while the
 * length changes linearly, with a tolerance of 0.001 on each axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Vector.h"

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}
}  // namespace

TEST(VectorTest, SlerpTurnsTheDirectionAndMovesTheLengthLinearly) {
  // Both sine and cosine of 45 degrees. Lengths 2 and 4 average to 3, so halfway lies at (3 *
  // half, 3 * half, 0), about (2.12, 2.12, 0).
  const float half = std::sqrt(0.5f);
  struct Case {
    const char* what;
    Vector3 a, b;
    float t;
    Vector3 expected;
  } cases[] = {
      {"the start", {2, 0, 0}, {0, 4, 0}, 0, {2, 0, 0}},
      {"the end", {2, 0, 0}, {0, 4, 0}, 1, {0, 4, 0}},
      {"halfway: half the angle, the mean length",
       {2, 0, 0},
       {0, 4, 0},
       0.5f,
       {3 * half, 3 * half, 0}},
      {"t is clamped below", {2, 0, 0}, {0, 4, 0}, -1, {2, 0, 0}},
      {"t is clamped above", {2, 0, 0}, {0, 4, 0}, 2, {0, 4, 0}},
      {"one direction: only the length moves", {1555, 1555, 0}, {175, 175, 0}, 0.5f, {865, 865, 0}},
      {"from zero: straight towards the other", {0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}},
  };
  for (const Case& c : cases) ExpectNear(Vector3::Slerp(c.a, c.b, c.t), c.expected, c.what);
}

TEST(VectorTest, SlerpBetweenOppositeDirectionsStillKeepsItsLength) {
  // A straight blend of these two would pass through zero. The turning plane is ambiguous, so the
  // checks cover the length and x but not y or z.
  const Vector3 middle = Vector3::Slerp({3, 0, 0}, {-3, 0, 0}, 0.5f);
  EXPECT_NEAR(middle.magnitude(), 3, 1e-3f);
  EXPECT_NEAR(middle.x, 0, 1e-3f);
}
