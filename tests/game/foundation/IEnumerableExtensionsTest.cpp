/*
 * Searches vectors and lists for an element and checks the answer and, for one element type, the
 * number of comparisons. The counter is a static member shared by all Keyed objects, so it is
 * zeroed before each counted search.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "game/foundation/IEnumerableExtensions.h"

namespace {
// Equal by key alone, and counts the comparisons made.
struct Keyed {
  int key;
  std::string label;
  static inline int comparisons = 0;
  bool operator==(const Keyed& other) const {
    ++comparisons;
    return key == other.key;
  }
};
}  // namespace

TEST(IEnumerableExtensionsTest, IsElementExistUsesTheElementsOwnEqualityAndStopsAtTheFirst) {
  const std::vector<Keyed> items = {{1, "one"}, {2, "two"}, {3, "three"}, {2, "deux"}};
  Keyed::comparisons = 0;
  // The label differs, so the key decides the match. It is found at index 1 after two comparisons,
  // and the later key 2 is not looked at.
  EXPECT_TRUE(IEnumerableExtensions::IsElementExist(items, Keyed{2, "other label"}));
  EXPECT_EQ(Keyed::comparisons, 2);
  Keyed::comparisons = 0;
  EXPECT_FALSE(IEnumerableExtensions::IsElementExist(items, Keyed{4, "four"}));
  EXPECT_EQ(Keyed::comparisons, 4);
}

TEST(IEnumerableExtensionsTest, AnEmptySequenceHoldsNothing) {
  EXPECT_FALSE(IEnumerableExtensions::IsElementExist(std::vector<int>{}, 0));
  EXPECT_FALSE(IEnumerableExtensions::IsElementExist(std::list<std::string>{}, std::string()));
  EXPECT_TRUE(IEnumerableExtensions::IsElementExist(std::list<int>{5, 6}, 6));
}
