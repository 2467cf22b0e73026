/*
 * Checks that Ref handles read as null once their object is destroyed, and that a parent passes
 * position, scale and inactive state down to its children.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {
struct Probe : Component {};
using RefTest = EngineTest;
}  // namespace

TEST_F(RefTest, ReadsNullAfterDestroyOfObjectOrComponent) {
  auto* go = GameObject::Create("a");
  auto* probe = go->AddComponent<Probe>();
  Ref<GameObject> goRef(go);
  Ref<Probe> probeRef(probe);
  // A handle to the base type, made from one to the derived type, has to go null along with it.
  Ref<Component> base(probeRef);
  EXPECT_EQ(probeRef.get(), probe);
  EXPECT_EQ(base.get(), probe);
  DestroyImmediate(go);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(base);
  EXPECT_EQ(probeRef.get(), nullptr);
}

TEST_F(RefTest, TransformHierarchyKeepsSiblingOrderAndWorldPosition) {
  auto* root = GameObject::Create("root");
  root->transform()->localPosition = {100, 50, 0};
  root->transform()->localScale = {2, 2, 1};
  auto* a = GameObject::Create("a", root->transform());
  auto* b = GameObject::Create("b", root->transform());
  a->transform()->localPosition = {10, 0, 0};
  // The parent's scale applies before its position: 100 + 2 * 10 = 120 on x.
  EXPECT_EQ(a->transform()->position(), (Vector3{120, 50, 0}));
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  EXPECT_EQ(root->transform()->Find("a"), a->transform());

  auto* other = GameObject::Create("other");
  // Passing true keeps the world position, so the local one is rewritten from (10, 0, 0) to (120,
  // 50, 0).
  a->transform()->SetParent(other->transform(), true);
  EXPECT_EQ(a->transform()->position(), (Vector3{120, 50, 0}));
  EXPECT_EQ(a->transform()->localPosition, (Vector3{120, 50, 0}));
  EXPECT_EQ(root->transform()->childCount(), 1);
}

TEST_F(RefTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* go = GameObject::Create("go");
  EXPECT_TRUE(go->activeInHierarchy());
  go->transform()->SetParent(off->transform());
  // The object's own flag is untouched; the inactive parent alone turns it off in the hierarchy.
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(go->activeInHierarchy());
}
