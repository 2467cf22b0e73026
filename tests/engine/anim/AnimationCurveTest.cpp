/*
 * Checks AnimationCurve from both ends: the values that Evaluate returns between, on and outside
 * its keys, and the key list behind them, whether built in code, grown by AddKey or read from
 * JSON. The segment cases run through one table; the others build small curves whose answers would
 * change if a rule were dropped. The malformed input case reads messages back from the static
 * Debug log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Debug.h"

namespace {
struct CurveCase {
  const char* what;
  AnimationCurve curve;
  float time;
  float expected;
};

// Expected values worked by hand from h00 = 2s³-3s²+1, h10 = s³-2s²+s, h01 = -2s³+3s²,
// h11 = s³-s², value = h00·v0 + h10·Δt·out0 + h01·v1 + h11·Δt·in1.
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAsWorkedByHand) {
  // An infinite out tangent marks a stepped key: the segment holds its left value, so 3 is still
  // expected at 0.9 although the next key is 7. Put through the polynomial, infinity could not
  // give a finite value.
  const float inf = std::numeric_limits<float>::infinity();
  const CurveCase cases[] = {
      {"flat tangents, a quarter in", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"flat tangents, half-way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"straight line", AnimationCurve::Linear(0, 1, 2, 5), 0.5f, 2.0f},
      // s = 0.25 over a 2 s span: 0.140625·2·2 + 0.15625·1 + (-0.046875)·2·(-1)
      {"both tangents used", AnimationCurve{Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)}, 0.5f,
       0.8125f},
      // the segment between the second and third keys, half-way: h00 = h01 = 0.5
      {"middle segment", AnimationCurve{Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 0)}, 2.f, 1.f},
      // s = 0.5 with an out tangent of 4 over 1 s: 0.5·0 + 0.125·4 + 0.5·1 - 0.125·0
      {"overshooting out tangent", AnimationCurve{Keyframe(0, 0, 0, 4), Keyframe(1, 1)}, 0.5f,
       1.0f},
      {"on a key", AnimationCurve{Keyframe(0, 0), Keyframe(1, 2), Keyframe(3, 0)}, 1.f, 2.f},
      {"stepped key holds its value", AnimationCurve{Keyframe(0, 3, 0, inf), Keyframe(1, 7)}, 0.9f,
       3.f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
  }
}

TEST(AnimationCurveTest, ClampsToTheEndKeysOutsideThem) {
  // Steep tangents at the ends must not be extrapolated.
  AnimationCurve curve{Keyframe(0.5f, 2, 10, 10), Keyframe(1.5f, 4, -10, -10)};
  EXPECT_FLOAT_EQ(curve.Evaluate(-3), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 4);
  // Just past the last key is the telling case: following the slope of -10 would give about 3.999
  // instead of 4.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5001f), 4);
  EXPECT_FLOAT_EQ(curve.Evaluate(100), 4);
}

// No keys gives 0. One key gives its value on both sides, its tangents ignored: a slope of 5 would
// make time 0 yield -3.
TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
  AnimationCurve single{Keyframe(2, 7, 5, 5)};
  EXPECT_FLOAT_EQ(single.Evaluate(0), 7);
  EXPECT_FLOAT_EQ(single.Evaluate(9), 7);
}

TEST(AnimationCurveTest, KeepsKeysInTimeOrder) {
  AnimationCurve curve{Keyframe(1, 1), Keyframe(0, 0)};
  ASSERT_EQ(curve.length(), 2);
  EXPECT_FLOAT_EQ(curve[0].time, 0);
  // AddKey returns the index where the key landed, or -1 when that time is taken; the key already
  // there then keeps its value, 9.
  EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 9)), 1);
  EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 3)), -1);
  EXPECT_FLOAT_EQ(curve.keys()[1].value, 9);
  EXPECT_FLOAT_EQ(curve.keys().back().time, 1);
}

// The stored keys come in reverse order and lack some tangents: reading sorts them by time and
// takes an absent tangent as 0.
TEST(AnimationCurveTest, ReadsStoredKeys) {
  AnimationCurve curve;
  curve.Deserialize(nlohmann::json::parse(R"({"keys": [
      {"time": 1, "value": 2, "inTangent": -1},
      {"time": 0, "value": 0, "outTangent": 2}]})"));
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve[0], Keyframe(0, 0, 0, 2));
  EXPECT_EQ(curve[1], Keyframe(1, 2, -1, 0));
}

// A 'keys' that is no array leaves the curve's two old keys in place, while a bad entry inside an
// array costs only itself. Both are logged as errors.
TEST(AnimationCurveTest, MalformedStoredKeysAreLoggedAndSkipped) {
  Debug::SetEcho(false);
  Debug::ClearCaptured();
  AnimationCurve kept = AnimationCurve::Linear(0, 0, 1, 1);
  kept.Deserialize(nlohmann::json::parse(R"({"keys": 5})"));
  EXPECT_EQ(kept.length(), 2);
  EXPECT_TRUE(Debug::HasLogged("'keys' is not an array", LogType::Error));

  AnimationCurve partial;
  partial.Deserialize(nlohmann::json::parse(R"({"keys": [{"time": 1, "value": 3}, 7]})"));
  EXPECT_EQ(partial.length(), 1);
  EXPECT_TRUE(Debug::HasLogged("key is not an object", LogType::Error));
  // The echo setting is static, so it is turned back on for the tests that follow.
  Debug::SetEcho(true);
}
}  // namespace
