/*
 * Moves, turns and scales a child under a displaced parent, then resets it and reads its local
 * pose, its parent and its world position.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/TransformExtensions.h"
#include "support/EngineTest.h"

class TransformExtensionsTest : public EngineTest {};

TEST_F(TransformExtensionsTest, ResetComponentRestoresTheLocalPoseButNotTheParent) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->localPosition = {10, 20, 0};
  auto* child = GameObject::Create("child", parent->transform());
  Transform* t = child->transform();
  t->localPosition = {3, -4, 5};
  t->localRotation = Quaternion::Euler(0, 0, 45);
  t->localScale = {2, 0.5f, 3};
  TransformExtensions::ResetComponent(t);
  EXPECT_EQ(t->localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(t->localRotation, Quaternion::identity());
  EXPECT_EQ(t->localScale, Vector3(1, 1, 1));
  EXPECT_EQ(t->parent(), parent->transform());
  // With a zero local position the child sits on the parent's origin, so the parent's own offset
  // shows through unchanged.
  EXPECT_EQ(t->position(), Vector3(10, 20, 0));
}
