/*
 * Checks that the time of a curve's last key is returned, and that a curve without keys gives 0
 * and a logged error.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "game/foundation/CurveExtensions.h"

namespace {
TEST(CurveExtensionsTest, LastKeyTimeIsTheTimeOfTheLastKey) {
  EXPECT_FLOAT_EQ(CurveExtensions::LastKeyTime(
                      AnimationCurve{Keyframe(0, 0), Keyframe(0.4f, 1), Keyframe(1.25f, 0)}),
                  1.25f);
  EXPECT_FLOAT_EQ(CurveExtensions::LastKeyTime(AnimationCurve{Keyframe(2, 5)}), 2);
}

TEST(CurveExtensionsTest, ACurveWithoutKeysIsReported) {
  Debug::SetEcho(false);
  // Captured messages outlive a single call, so older ones are dropped to keep them from
  // satisfying the search below.
  Debug::ClearCaptured();
  EXPECT_FLOAT_EQ(CurveExtensions::LastKeyTime(AnimationCurve()), 0);
  EXPECT_TRUE(Debug::HasLogged("the curve has no keys", LogType::Error));
  Debug::SetEcho(true);
}
}  // namespace
