#include <gtest/gtest.h>

#include "engine/backend/sdl/FrameClock.h"

namespace {
using Clock = FrameClock::Clock;
using std::chrono::milliseconds;

TEST(FrameClock, TargetFrameRateSetsTheIntervalAndUnsetMeansSixty) {
  EXPECT_DOUBLE_EQ(FrameClock::IntervalFor(30), 1.0 / 30);
  EXPECT_DOUBLE_EQ(FrameClock::IntervalFor(120), 1.0 / 120);
  EXPECT_DOUBLE_EQ(FrameClock::IntervalFor(-1), 1.0 / 60);
  EXPECT_DOUBLE_EQ(FrameClock::IntervalFor(0), 1.0 / 60);
}

TEST(FrameClock, FramesOnTimeKeepTheSchedule) {
  const Clock::time_point due{milliseconds(1000)};
  // The previous frame finished early: the next one waits for its slot.
  EXPECT_EQ(FrameClock::NextStart(due, due + milliseconds(5), 0.020), due + milliseconds(20));
  // It finished a little late, but within its own slot: the schedule holds.
  EXPECT_EQ(FrameClock::NextStart(due, due + milliseconds(19), 0.020), due + milliseconds(20));
}

TEST(FrameClock, ALateFrameStartsTheNextAtOnceWithoutCatchingUp) {
  const Clock::time_point due{milliseconds(1000)};
  const auto now = due + milliseconds(75);
  EXPECT_EQ(FrameClock::NextStart(due, now, 0.020), now);
  // The frame after that is one interval after it, not squeezed in to make up lost time.
  EXPECT_EQ(FrameClock::NextStart(now, now + milliseconds(1), 0.020), now + milliseconds(20));
}
}  // namespace
