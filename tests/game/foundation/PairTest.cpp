/*
 * Builds a pair in place inside a vector, then changes both members through the stored element
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/Pair.h"

TEST(PairTest, BothMembersAreSetByTheConstructorAndStayWritable) {
  std::vector<Utility::Pair<std::string, int>> pairs;
  pairs.emplace_back("label", 1);
  pairs[0].Second = 7;
  pairs[0].First += "!";
  EXPECT_EQ(pairs[0].First, "label!");
  EXPECT_EQ(pairs[0].Second, 7);
}
