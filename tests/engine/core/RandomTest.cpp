/*
 * Checks the bounds of integer and float draws and that reseeding replays the same sequence. The
 * generator is reached through static calls, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
  Random::InitState(5);
  EXPECT_EQ(Random::Range(2, 2), 2);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(Random::Range(-1, 3));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
  std::set<int> reversed;
  // Swapped bounds still leave out the second one: Range(5, 2) gives 5, 4 or 3, not 2.
  for (int i = 0; i < 400; ++i) reversed.insert(Random::Range(5, 2));
  EXPECT_EQ(reversed, (std::set<int>{3, 4, 5}));
  // The distance from INT_MIN to INT_MAX does not fit in an int, so a plain int subtraction would
  // overflow here.
  for (int i = 0; i < 100; ++i) EXPECT_NE(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeAndValueStayWithinTheirInclusiveBounds) {
  Random::InitState(6);
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::value();
    EXPECT_GE(v, 0.f);
    EXPECT_LE(v, 1.f);
    const float r = Random::Range(-0.1f, 0.3f);
    EXPECT_GE(r, -0.1f);
    EXPECT_LE(r, 0.3f);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, InitStateRepeatsTheSequence) {
  auto draw = [] {
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(Random::Range(0, 1000));
    return drawn;
  };
  Random::InitState(99);
  const auto first = draw();
  Random::InitState(99);
  EXPECT_EQ(draw(), first);
}
