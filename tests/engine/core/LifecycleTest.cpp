/*
 * Checks when component callbacks run, and in which order, by having a recording component append
 * a tagged entry to one shared list for each callback. A test creates objects, advances frames
 * through the harness or changes their state, then compares the whole list, so an extra, missing
 * or misplaced call fails it. Tests clear the list between phases to look at only the calls that
 * follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
  // Start and Update carry the frame number, which shows the frame they ran in as well as their
  // order.
  void Start() override { calls.push_back(tag_ + ".Start@" + std::to_string(Time::frameCount)); }
  void Update() override { calls.push_back(tag_ + ".Update@" + std::to_string(Time::frameCount)); }
  void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override {
    calls.push_back(tag_ + (paused ? ".Pause" : ".Resume"));
  }
  void OnApplicationFocus(bool hasFocus) override {
    calls.push_back(tag_ + (hasFocus ? ".Focus" : ".Blur"));
  }

 private:
  std::string tag_;
};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared after the base set-up, so each test begins with an empty list.
    calls.clear();
  }
};

using Calls = std::vector<std::string>;
}  // namespace

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentStartWaitsForTheNextFrame) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
  calls.clear();
  harness->Step();
  EXPECT_EQ(calls, (Calls{"a.Start@1", "a.Update@1", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsOnTheFollowingFrame) {
  struct Spawner : Component {
    void Update() override {
      // Spawns in frame 1 only; otherwise the second frame would add another recorder and its
      // calls.
      if (Time::frameCount == 1) GameObject::Create("late")->AddComponent<Recorder>("late");
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  harness->Step();
  EXPECT_EQ(calls, (Calls{"late.Awake", "late.OnEnable"})) << "no Start, Update or LateUpdate yet";
  calls.clear();
  harness->Step();
  EXPECT_EQ(calls, (Calls{"late.Start@2", "late.Update@2", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivatedInHierarchyOrder) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  auto* child = GameObject::Create("c", parent->transform());
  // Added while the parent is inactive, so nothing runs yet, not even on the child, whose own
  // active flag is still set.
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable"}));
  calls.clear();
  parent->SetActive(true);
  EXPECT_EQ(calls, (Calls{"p.OnEnable", "c.OnEnable"})) << "Awake runs only once";
}

TEST_F(LifecycleTest, DisabledBeforeItsFirstFrameStartsOnlyOnceEnabledAgain) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  // Awake and OnEnable already ran inside AddComponent; disabling before a frame holds back only
  // Start and the updates.
  r->SetEnabled(false);
  harness->Step(2);
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  calls.clear();
  r->SetEnabled(true);
  harness->Step();
  // Two frames passed while it was disabled, so the delayed Start comes in frame 3, just ahead of
  // the first Update.
  EXPECT_EQ(calls, (Calls{"a.OnEnable", "a.Start@3", "a.Update@3", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsOnDisableThenOnDestroy) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent->transform());
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  // These references turn false and compare equal to null once their object is destroyed, which a
  // raw pointer could not show.
  Ref<GameObject> parentRef(parent), childRef(child);
  harness->Step();
  calls.clear();
  Destroy(parent);
  EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
  harness->Step();
  // The doomed objects still get a full frame. Then OnDisable runs over the whole tree, parent
  // first, before the first OnDestroy, so the child is still undestroyed when the parent is
  // disabled.
  EXPECT_EQ(calls, (Calls{"p.Update@2", "c.Update@2", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                          "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(parentRef, nullptr);
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectSkipsOnDisableButRunsOnDestroy) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  go->SetActive(false);
  // Drops the OnDisable that deactivation caused, leaving only what destruction calls.
  calls.clear();
  DestroyImmediate(go);
  EXPECT_EQ(calls, (Calls{"a.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActivatedObjectGetsNoOnDestroy) {
  auto* go = GameObject::Create("a");
  // Deactivated before the recorder is added, so Awake never runs, and a component that never woke
  // gets no OnDestroy.
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  DestroyImmediate(go);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DestroyComponentOnlyRemovesThatComponent) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  Ref<Recorder> ref(r);
  Destroy(r);
  harness->Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(LifecycleTest, PauseAndResumeReachActiveComponents) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  auto* off = GameObject::Create("off");
  off->AddComponent<Recorder>("off");
  off->SetActive(false);
  calls.clear();
  harness->Pause();
  // The repeated pause must add no entries.
  harness->Pause();
  harness->Resume();
  EXPECT_EQ(calls, (Calls{"a.Blur", "a.Pause", "a.Resume", "a.Focus"}))
      << "the focus goes before the pause and comes back after the resume, each change once";
  calls.clear();
  harness->SetFocus(false);
  harness->SetFocus(true);
  EXPECT_EQ(calls, (Calls{"a.Blur", "a.Focus"})) << "a focus change alone does not pause";
}

TEST_F(LifecycleTest, UpdateFollowsCreationOrderAcrossObjects) {
  auto* b = GameObject::Create("b");
  auto* a = GameObject::Create("a");
  // Components are added alternately to the two objects to show that updates follow the order of
  // adding, not grouping by object: "third" belongs to b but runs after a's "second".
  b->AddComponent<Recorder>("first");
  a->AddComponent<Recorder>("second");
  b->AddComponent<Recorder>("third");
  harness->Step();
  calls.clear();
  harness->Step();
  EXPECT_EQ(calls, (Calls{"first.Update@2", "second.Update@2", "third.Update@2", "first.LateUpdate",
                          "second.LateUpdate", "third.LateUpdate"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeSearchesInCreationOrderIncludingInactiveOnRequest) {
  auto* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* first = hidden->AddComponent<Recorder>("h");
  auto* shown = GameObject::Create("shown")->AddComponent<Recorder>("s");
  // The default search passes over the inactive object although it was created first.
  EXPECT_EQ(FindObjectOfType<Recorder>(), shown);
  EXPECT_EQ(FindObjectOfType<Recorder>(true), first);
  DestroyImmediate(hidden);
  EXPECT_EQ(FindObjectOfType<Recorder>(true), shown);
}

TEST_F(LifecycleTest, InstantiateWiresTheTreeBeforeAwake) {
  struct Wired : Component {
    Ref<GameObject> target;
    bool sawTarget = false;
    // Remembers whether the reference was already set at the moment Awake ran.
    void Awake() override { sawTarget = static_cast<bool>(target); }
  };
  Prefab prefab{"Thing", [](Transform* parent) {
                  auto* root = GameObject::Create("Thing", parent);
                  auto* child = GameObject::Create("Part", root->transform());
                  // The target is assigned after AddComponent returns. Awake would normally have
                  // run by then, so Instantiate has to hold it back until this function has built
                  // the whole tree.
                  root->AddComponent<Wired>()->target = child;
                  return root;
                }};
  auto* parent = GameObject::Create("parent");
  GameObject* copy = Instantiate(prefab, parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetComponent<Wired>()->sawTarget);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(parent->transform()->childCount(), 1);
  EXPECT_TRUE(copy->activeInHierarchy());
}
