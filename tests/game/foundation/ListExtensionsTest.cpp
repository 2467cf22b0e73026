/*
 * Checks random picks from a list: every element can come up, and an empty list gives a default
 * value and a logged error instead of a pick.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/foundation/ListExtensions.h"

TEST(ListExtensionsTest, GetRandomDrawsEveryIndexAndNoneBeyond) {
  Random::InitState(17);
  const std::vector<std::string> list = {"a", "b", "c"};
  std::map<std::string, int> counts;
  // An even draw gives each element about 200 of the 600, so the limit of 100 leaves wide room;
  // the fixed seed makes the counts repeatable.
  for (int i = 0; i < 600; ++i) ++counts[ListExtensions::GetRandom(list)];
  EXPECT_EQ(counts.size(), 3u) << "only elements of the list, each of them";
  for (const auto& [element, count] : counts) EXPECT_GT(count, 100) << element;
  EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{9}), 9);
}

TEST(ListExtensionsTest, AnEmptyListIsLoggedAndGivesAnEmptyValue) {
  Debug::ClearCaptured();
  EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), 0);
  EXPECT_TRUE(Debug::HasLogged("empty list", LogType::Error));
}
