#include <gtest/gtest.h>

#include "engine/backend/sdl/Bidi.h"

namespace {
using Bidi::Direction;

TEST(Bidi, ParagraphDirectionFollowsTheFirstStrongCharacter) {
  EXPECT_EQ(Bidi::ParagraphDirection(U"Level 7"), Direction::LeftToRight);
  EXPECT_EQ(Bidi::ParagraphDirection(U"12 المستوى"), Direction::RightToLeft);
  EXPECT_EQ(Bidi::ParagraphDirection(U"שלב 3"), Direction::RightToLeft);
  EXPECT_EQ(Bidi::ParagraphDirection(U"123 !"), Direction::LeftToRight);
}

TEST(Bidi, NumbersInsideRightToLeftTextKeepTheirOwnOrder) {
  // "level 12": Arabic letters are level 1, the digits level 2.
  const std::vector<int> levels = Bidi::Levels(U"مستوى 12", Direction::RightToLeft);
  ASSERT_EQ(levels.size(), 8u);
  EXPECT_EQ(levels[0], 1);
  EXPECT_EQ(levels[6], 2);
  EXPECT_EQ(levels[7], 2);
}

TEST(Bidi, VisualOrderReversesRightToLeftStretches) {
  struct Case {
    std::vector<int> levels;
    std::vector<int> order;
  } cases[] = {
      {{0, 0, 0}, {0, 1, 2}},
      {{1, 1, 1}, {2, 1, 0}},
      // Right-to-left words with a number: the number stays left to right inside.
      {{1, 1, 2, 2, 1}, {4, 2, 3, 1, 0}},
      // Left-to-right text with a right-to-left word inside.
      {{0, 1, 1, 0}, {0, 2, 1, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(Bidi::VisualOrder(c.levels), c.order);
}
}  // namespace
