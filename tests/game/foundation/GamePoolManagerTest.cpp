/*
 * Exercises a pool that keeps inactive copies of templates, hands them out, takes them back, and
 * grows or shrinks on demand. A test registers a template in the fixture's pool, takes a copy by
 * the returned id, activates it and gives it back. Taking marks a copy busy, while a separate call
 * switches it on and sends the message. A return also has two stages: parent, position and message
 * change at once, the busy mark and the active state on the next frame, which is why the tests
 * step between calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/GamePoolHolder.h"
#include "game/foundation/GamePoolKeys.h"
#include "game/foundation/GamePoolManager.h"
#include "game/foundation/GamePoolTimer.h"
#include "game/foundation/GamePoolTracker.h"
#include "game/foundation/IPoolMessageReceiver.h"
#include "support/EngineTest.h"

namespace {
// Counts the messages a copy receives, so that a test can tell one delivery from a repeated one.
struct Receiver : Component, IPoolMessageReceiver {
  int activated = 0;
  int deactivated = 0;
  void OnPoolActivate() override { ++activated; }
  void OnPoolDeactivate() override { ++deactivated; }
};

// Makes a template whose factory gives the object another name than the template has. Copies in
// the pool are expected to be called "Spark", not "Spark built". A timer is added for a positive
// time alone.
Prefab Template(const std::string& name, float timeToReturn = 0) {
  // The name and the time are captured by value, since the factory is called after this function
  // has returned, and again when the pool grows.
  return Prefab{name, [name, timeToReturn](Transform* parent) {
                  auto* root = GameObject::Create(name + " built", parent);
                  root->AddComponent<Receiver>();
                  if (timeToReturn > 0)
                    root->AddComponent<GamePoolTimer>()->TimeToReturn = timeToReturn;
                  return root;
                }};
}

class GamePoolManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A pool places its object in the scene under a holder, so the engine has to be set up first.
    GamePoolManager::CreatePool(GamePoolKeys::Fx);
  }

  // The lookups use at, so asking for a missing pool or id fails the test instead of adding an
  // empty entry.
  static GamePoolObject& Entry(int objectId) {
    return *GamePoolManager::GamePoolDict.at(GamePoolKeys::Fx)->GamePoolObjectDict.at(objectId);
  }
  // Needs a living holder. The pool's object is found by name, as it carries the key of the pool.
  static Transform* PoolObject() {
    return GamePoolManager::Holder()->transform()->Find(GamePoolKeys::Fx);
  }
  static GameObject* Take(int objectId) {
    return GamePoolManager::GetObject(GamePoolKeys::Fx, objectId);
  }
  // Needs a copy made by the pool: the tracker is added there, not by the template's factory.
  static bool Busy(GameObject* copy) { return copy->GetComponent<GamePoolTracker>()->IsBusy; }

  Prefab spark = Template("Spark");
};
}  // namespace

TEST_F(GamePoolManagerTest, PoolsLiveUnderOneHolderPlacedOffScreen) {
  GamePool* fx = GamePoolManager::GamePoolDict.at(GamePoolKeys::Fx).get();
  // A known key gives the existing pool back, which is why the holder has two children after three
  // calls, the one in SetUp included.
  EXPECT_EQ(GamePoolManager::CreatePool(GamePoolKeys::Fx), fx);
  GamePoolManager::CreatePool(GamePoolKeys::BaseBullets);
  GamePoolHolder* holder = GamePoolManager::Holder();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->gameObject()->name, "GamePoolHolder");
  EXPECT_EQ(holder->transform()->position(), Vector3(-60, 0, 0));
  EXPECT_EQ(holder->transform()->childCount(), 2);
  EXPECT_TRUE(holder->transform()->Find("FX"));
  EXPECT_TRUE(holder->transform()->Find("BB"));
}

TEST_F(GamePoolManagerTest, AddingATemplateMakesInactiveTrackedCopiesOnce) {
  EXPECT_EQ(GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 3), 1);
  EXPECT_EQ(GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 5), 1) << "a known template";
  EXPECT_EQ(GamePoolManager::AddObject(GamePoolKeys::Fx, Template("Smoke"), 1), 2);
  // Ids start at 1, and -1 reports a pool that does not exist or a template without a factory.
  EXPECT_EQ(GamePoolManager::AddObject("nowhere", spark, 1), -1);
  EXPECT_EQ(GamePoolManager::AddObject(GamePoolKeys::Fx, Prefab{"Empty", nullptr}, 1), -1);

  // Three copies of Spark and one of Smoke: the repeated call with a count of 5 added nothing.
  ASSERT_EQ(PoolObject()->childCount(), 4);
  for (int i = 0; i < 3; ++i) {
    GameObject* copy = PoolObject()->GetChild(i)->gameObject();
    EXPECT_EQ(copy->name, "Spark");
    EXPECT_FALSE(copy->activeSelf());
    ASSERT_TRUE(copy->GetComponent<GamePoolTracker>());
    EXPECT_FALSE(Busy(copy));
  }
  EXPECT_EQ(Entry(1).GamePoolTrackerList.size(), 3u);
}

TEST_F(GamePoolManagerTest, CopiesAreHandedOutRoundRobinFromTheLastOneTaken) {
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 3);
  GameObject* first = Take(id);
  GameObject* second = Take(id);
  EXPECT_EQ(first, PoolObject()->GetChild(0)->gameObject());
  EXPECT_EQ(second, PoolObject()->GetChild(1)->gameObject());
  EXPECT_TRUE(Busy(first));
  GamePoolManager::ReturnObject(first);
  harness->Step();
  ASSERT_FALSE(Busy(first));
  // The first copy is idle again, but the search resumes after the second and gives the third; the
  // request after that comes back to the first.
  GameObject* third = Take(id);
  EXPECT_NE(third, first) << "the search goes on after the last copy taken";
  EXPECT_NE(third, second);
  EXPECT_EQ(Take(id), first) << "and wraps around";
  EXPECT_EQ(Entry(id).GamePoolTrackerList.size(), 3u);
}

TEST_F(GamePoolManagerTest, WhenEveryCopyIsBusyThePoolGrowsByOne) {
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 2);
  GameObject* a = Take(id);
  GameObject* b = Take(id);
  // Both copies are busy, so this request appends a third one to the list instead of failing or
  // sharing a copy.
  GameObject* grown = Take(id);
  ASSERT_TRUE(grown);
  EXPECT_NE(grown, a);
  EXPECT_NE(grown, b);
  EXPECT_EQ(Entry(id).GamePoolTrackerList.size(), 3u);
  EXPECT_TRUE(Busy(grown));
  EXPECT_FALSE(grown->activeSelf()) << "handed out inactive, like every copy";
  EXPECT_EQ(grown->transform()->parent(), PoolObject());
  EXPECT_EQ(grown->name, "Spark");
}

TEST_F(GamePoolManagerTest, ActivatingAndReturningSendTheMessagesAndFreeTheCopyAFrameLater) {
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 2);
  GameObject* copy = Take(id);
  auto* receiver = copy->GetComponent<Receiver>();
  GamePoolManager::ActivateObject(copy);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(receiver->activated, 1);

  // A holder may move its copy to another parent and position, and the return has to undo both.
  copy->transform()->SetParent(nullptr);
  copy->transform()->localPosition = {300, 400, 0};
  harness->Step();
  GamePoolManager::ReturnObject(copy);
  EXPECT_EQ(copy->transform()->parent(), PoolObject());
  EXPECT_EQ(copy->transform()->localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(receiver->deactivated, 1);
  // Switching off and freeing wait for the next frame, so the request below gets the second copy
  // and the pool need not grow.
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_TRUE(Busy(copy));
  EXPECT_NE(Take(id), copy) << "still busy during the frame of its return";

  harness->Step();
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(Busy(copy));
  // The delayed half of the return must not send the message a second time.
  EXPECT_EQ(receiver->deactivated, 1);
}

TEST_F(GamePoolManagerTest, AboveTheAverageCountAReturnedCopyIsDestroyedInsteadOfKept) {
  // A return destroys the copy while the list is longer than averageCount: with three copies 3 > 2
  // holds and the burst copy goes, with two copies 2 > 2 fails and the copy stays.
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 2,
                                            {.isUseAverageCount = true, .averageCount = 2});
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> a = Take(id);
  Ref<GameObject> b = Take(id);
  Ref<GameObject> burst = Take(id);
  ASSERT_EQ(Entry(id).GamePoolTrackerList.size(), 3u);

  GamePoolManager::ReturnObject(burst.get());
  harness->Step();
  EXPECT_FALSE(burst);
  EXPECT_EQ(Entry(id).GamePoolTrackerList.size(), 2u);

  GamePoolManager::ReturnObject(a.get());
  harness->Step();
  ASSERT_TRUE(a) << "two copies are not more than the average of two";
  EXPECT_FALSE(Busy(a.get()));
  EXPECT_EQ(Entry(id).GamePoolTrackerList.size(), 2u);
}

TEST_F(GamePoolManagerTest, UnknownIdsTemplatesAndPoolsAreLogged) {
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 1);
  struct Case {
    GameObject* result;
    const char* message;
  };
  // The first id is 1, so id + 8 gives the 9 in the message. The lookups run while the table is
  // built, before the log is searched.
  const Case cases[] = {
      {Take(id + 8), "ObjectId 9 not found in pool FX"},
      {GamePoolManager::GetObject(GamePoolKeys::Fx, Template("Smoke")),
       "Object Smoke not found in pool FX"},
      {GamePoolManager::GetObject("Nowhere", 1), "ObjectId 1 not found in pool Nowhere"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result, nullptr) << c.message;
    EXPECT_TRUE(harness->LoggedError(c.message)) << c.message;
  }
  // Removing an unknown id logs its own message, marked by "for remove", and leaves the other
  // entries usable.
  GamePoolManager::RemoveObject(GamePoolKeys::Fx, 9);
  EXPECT_TRUE(harness->LoggedError("ObjectId 9 not found in pool FX for remove"));
  EXPECT_EQ(Take(id), PoolObject()->GetChild(0)->gameObject()) << "the pool carries on";
}

TEST_F(GamePoolManagerTest, RemovingAnIdDestroysItsCopiesAfterTellingTheBusyOnes) {
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 2);
  Ref<GameObject> busy = Take(id);
  Ref<GameObject> idle = PoolObject()->GetChild(1)->gameObject();
  auto* busyReceiver = busy->GetComponent<Receiver>();
  GamePoolManager::RemoveObject(GamePoolKeys::Fx, id);
  // The objects still exist until the next frame, so their receivers can be read here. The idle
  // copy had nothing to end and gets no message.
  EXPECT_EQ(busyReceiver->deactivated, 1);
  EXPECT_EQ(idle->GetComponent<Receiver>()->deactivated, 0);
  harness->Step();
  EXPECT_FALSE(busy);
  EXPECT_FALSE(idle);
  EXPECT_EQ(Take(id), nullptr);
  // The removed id is not given out again, so a stale id cannot point to a different template.
  EXPECT_EQ(GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 1), id + 1)
      << "ids keep counting within the pool";
}

TEST_F(GamePoolManagerTest, ClearingAPoolDestroysItsObject) {
  GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 2);
  // Held as a Ref because the dictionary entry goes at once, while the object is gone only after a
  // frame.
  Ref<Transform> poolObject = PoolObject();
  GamePoolManager::ClearPool(GamePoolKeys::Fx);
  EXPECT_FALSE(GamePoolManager::GamePoolDict.contains(GamePoolKeys::Fx));
  harness->Step();
  EXPECT_FALSE(poolObject);
  EXPECT_TRUE(GamePoolManager::Holder());
}

TEST_F(GamePoolManagerTest, DestroyingTheHolderClearsEveryPool) {
  GamePoolManager::CreatePool(GamePoolKeys::BaseBullets);
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 1);
  Ref<GameObject> outside = Take(id);
  // Detached like this, the copy would not go down with the holder's children, so the pool itself
  // has to destroy it.
  outside->transform()->SetParent(nullptr);
  Destroy(GamePoolManager::Holder()->gameObject());
  harness->Step();
  EXPECT_TRUE(GamePoolManager::GamePoolDict.empty());
  EXPECT_FALSE(GamePoolManager::Holder());
  // The copy gets one more frame than the holder, since its destruction follows from the holder's.
  harness->Step();
  EXPECT_FALSE(outside) << "a copy handed out goes with its pool";

  // A new pool brings a new holder with it, and its ids start at 1 again because the count
  // belonged to the old pool.
  GamePoolManager::CreatePool(GamePoolKeys::Fx);
  ASSERT_TRUE(GamePoolManager::Holder());
  EXPECT_EQ(GamePoolManager::AddObject(GamePoolKeys::Fx, spark, 1), 1);
}

TEST_F(GamePoolManagerTest, AnObjectFromNoPoolIsDestroyedOnlyWhenAsked) {
  Ref<GameObject> kept = GameObject::Create("loose");
  Ref<GameObject> dropped = GameObject::Create("loose too");
  // Neither object came from a pool, so the second argument decides: left out, the object is kept;
  // true, it is destroyed.
  GamePoolManager::ReturnObject(kept.get());
  GamePoolManager::ReturnObject(dropped.get(), true);
  harness->Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(GamePoolManagerTest, APoolTimerReturnsItsCopyOncePerActivation) {
  harness->SetFrameDelta(0.25);
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, Template("Fuse", 1.0f), 1);
  GameObject* copy = Take(id);
  auto* receiver = copy->GetComponent<Receiver>();
  GamePoolManager::ActivateObject(copy);
  // Three frames make 0.75 s, short of the 1 s limit; the fourth reaches it and triggers the
  // return.
  harness->Step(3);
  EXPECT_EQ(receiver->deactivated, 0);
  harness->Step();
  EXPECT_EQ(receiver->deactivated, 1) << "after 1 s of scaled time";
  harness->Step(10);
  EXPECT_EQ(receiver->deactivated, 1);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(Busy(copy));

  // The pool holds a single copy, so the same one comes back. Its timer must start from zero
  // again: four more frames make 1 s and raise the count to 2.
  ASSERT_EQ(Take(id), copy);
  GamePoolManager::ActivateObject(copy);
  harness->Step(4);
  EXPECT_EQ(receiver->deactivated, 2);
}

TEST_F(GamePoolManagerTest, ASwitchedOffPoolTimerKeepsItsCopy) {
  harness->SetFrameDelta(0.25);
  const int id = GamePoolManager::AddObject(GamePoolKeys::Fx, Template("Fuse", 1.0f), 1);
  GameObject* copy = Take(id);
  copy->GetComponent<GamePoolTimer>()->isTimerEnabled = false;
  GamePoolManager::ActivateObject(copy);
  // Twenty frames are 5 s, five times the time after which an enabled timer would return the copy.
  harness->Step(20);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_TRUE(Busy(copy));
}
