/*
 * Replaces x in a returned copy and checks that y and the source vector keep their values.
 */
#include <gtest/gtest.h>

#include "game/foundation/Vector2Extensions.h"

TEST(Vector2ExtensionsTest, SetXGivesACopyWithOnlyXReplaced) {
  const Vector2 original(3, 4);
  EXPECT_EQ(Vector2Extensions::SetX(original, -7.5f), Vector2(-7.5f, 4));
  EXPECT_EQ(original, Vector2(3, 4));
}
