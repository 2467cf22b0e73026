/*
 * Checks how the shared host for coroutines is found, and how long the routines it runs live. A
 * starter component launches a frame counter on the host, and the tests then disable or destroy
 * the objects involved and watch whether counting goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/ActiveObject.h"
#include "support/EngineTest.h"

namespace {
class ActiveObjectTest : public EngineTest {};

// Shared by the routine and the tests, so a test resets it before use.
int framesCounted = 0;

Routine CountFrames() {
  for (;;) {
    // Waits before counting, so the frame that starts the routine adds nothing.
    co_await WaitFrame{};
    ++framesCounted;
  }
}

// Starts its routine on the shared host rather than on itself.
struct Starter : Component {
  void Start() override { ActiveObject::Instance()->StartCoroutine(CountFrames()); }
};
}  // namespace

TEST_F(ActiveObjectTest, WithNoHostInTheScenesThereIsNoInstance) {
  EXPECT_EQ(ActiveObject::Instance(), nullptr);
}

TEST_F(ActiveObjectTest, TheFoundHostIsKeptAndSearchedForAgainOnceDestroyed) {
  auto* first = GameObject::Create("first host");
  first->SetActive(false);
  auto* firstHost = first->AddComponent<ActiveObject>();
  EXPECT_EQ(ActiveObject::Instance(), firstHost) << "inactive hosts are found too";
  EXPECT_EQ(ActiveObject::Instance(), firstHost);

  auto* secondHost = GameObject::Create("second host")->AddComponent<ActiveObject>();
  EXPECT_EQ(ActiveObject::Instance(), firstHost);
  // The host is checked only after a step, once the destruction has taken effect.
  Destroy(first);
  harness->Step();
  EXPECT_EQ(ActiveObject::Instance(), secondHost);
}

TEST_F(ActiveObjectTest, AHostedRoutineOutlivesItsStarterButNotItsHost) {
  // The reference turns null when the object is destroyed, which is checked below.
  Ref<GameObject> host = GameObject::Create("host");
  host->AddComponent<ActiveObject>();
  auto* starter = GameObject::Create("starter");
  starter->AddComponent<Starter>();
  framesCounted = 0;
  harness->Step(3);
  starter->SetActive(false);
  harness->Step(3);
  // Frames 2 to 6 make five, three of them after the starter was switched off.
  EXPECT_EQ(framesCounted, 5) << "started on frame 1, counting from frame 2";
  Destroy(host.get());
  harness->Step();
  ASSERT_FALSE(host);
  const int atDestroy = framesCounted;
  harness->Step(3);
  EXPECT_EQ(framesCounted, atDestroy);
}
