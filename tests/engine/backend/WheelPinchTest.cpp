/*
 * Turns wheel notches into a pair of simulated touches and checks the events appended to a shared
 * list: both fingers go down, move apart or together, and lift after a rest or on release.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/WheelPinch.h"

namespace {
using K = InputEvent::Kind;

// Reads the last two events, so it needs at least two, with the left finger's position followed by
// the right one's.
float Spread(const std::vector<InputEvent>& events) {
  return events[events.size() - 1].position.x - events[events.size() - 2].position.x;
}

TEST(WheelPinch, FirstTurnPutsTwoFingersDownAboutThePointerAndNotchesSpreadThem) {
  WheelPinch pinch;
  std::vector<InputEvent> out;
  pinch.Turn({500, 800}, 1, out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, K::TouchDown);
  EXPECT_EQ(out[1].kind, K::TouchDown);
  EXPECT_EQ(out[0].id, 0);
  EXPECT_EQ(out[1].id, 1);
  EXPECT_FLOAT_EQ((out[0].position.x + out[1].position.x) / 2, 500);
  EXPECT_FLOAT_EQ(out[0].position.y, 800);
  const float opened = Spread(out);
  EXPECT_GT(opened, WheelPinch::kStartSpread);  // away from the user: zoom in
  // One notch out and two back leave a net of one inward, hence narrower than at the start.
  pinch.Turn({500, 800}, -2, out);
  EXPECT_EQ(out.back().kind, K::TouchMove);
  EXPECT_LT(Spread(out), WheelPinch::kStartSpread);
}

TEST(WheelPinch, FingersLiftWhenTheWheelRestsOrOnRelease) {
  WheelPinch pinch;
  std::vector<InputEvent> out;
  pinch.Turn({100, 100}, 1, out);
  for (int frame = 1; frame < WheelPinch::kRestFrames; ++frame) pinch.EndFrame(out);
  EXPECT_TRUE(pinch.active());
  pinch.EndFrame(out);
  EXPECT_FALSE(pinch.active());
  EXPECT_EQ(out.back().kind, K::TouchUp);

  out.clear();
  pinch.Turn({100, 100}, 1, out);
  pinch.Release(out);
  EXPECT_EQ(out.back().kind, K::TouchUp);
  pinch.Release(out);  // nothing more to lift
  // Two downs, two moves and two lifts; the second release added nothing.
  EXPECT_EQ(out.size(), 6u);
}

TEST(WheelPinch, SpreadStaysWithinBounds) {
  WheelPinch pinch;
  std::vector<InputEvent> out;
  pinch.Turn({0, 0}, -500, out);
  EXPECT_FLOAT_EQ(Spread(out), WheelPinch::kMinSpread);
  pinch.Turn({0, 0}, 1000, out);
  EXPECT_FLOAT_EQ(Spread(out), WheelPinch::kMaxSpread);
}
}  // namespace
