/*
 * Creates two instances of one singleton type and destroys them in turn, checking which one is
 * held after each step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/Singleton.h"
#include "support/EngineTest.h"

namespace {
struct Director : Singleton<Director> {};
class SingletonTest : public EngineTest {};
}  // namespace

TEST_F(SingletonTest, TheLatestInstanceIsHeldUntilItIsDestroyed) {
  EXPECT_EQ(Director::Instance(), nullptr);
  EXPECT_TRUE(harness->LoggedError("Director is null"));

  auto* older = GameObject::Create("older")->AddComponent<Director>();
  EXPECT_EQ(Director::Instance(), older);
  auto* newer = GameObject::Create("newer")->AddComponent<Director>();
  EXPECT_EQ(Director::Instance(), newer);

  Destroy(older->gameObject());
  harness->Step();
  EXPECT_EQ(Director::Instance(), newer) << "only the held instance clears it";
  Destroy(newer->gameObject());
  harness->Step();
  // The error logged by the first lookup would otherwise satisfy the last check without a new one
  // being raised.
  Debug::ClearCaptured();
  EXPECT_EQ(Director::Instance(), nullptr);
  EXPECT_TRUE(harness->LoggedError("Director is null"));
}
