/*
 * Drives scene loads frame by frame against a build list of two scenes, each of which creates one
 * root object carrying a Marker. A load is requested first and takes effect during a later Step,
 * so the checks before and after each Step pin down the frame in which the change happens. Markers
 * count their own destruction, which shows what a scene change removed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

namespace {
struct Marker : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The count is static and outlasts a test, so it has to start again from zero.
    Marker::destroyed = 0;
    SceneManager::SetBuildScenes({
        {"Loader", [] { GameObject::Create("LoaderRoot")->AddComponent<Marker>(); }},
        {"Game", [] { GameObject::Create("GameRoot")->AddComponent<Marker>(); }},
    });
  }
};
}  // namespace

TEST_F(SceneTest, LoadSceneReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  SceneManager::LoadScene(0);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr) << "a load takes effect at the end of the frame";
  harness->Step();
  Scene loader = SceneManager::GetActiveScene();
  EXPECT_EQ(loader.name(), "Loader");
  EXPECT_EQ(loader.buildIndex(), 0);
  ASSERT_EQ(loader.GetRootGameObjects().size(), 1u);

  auto* keeper = GameObject::Create("Keeper");
  keeper->AddComponent<Marker>();
  DontDestroyOnLoad(keeper);
  // The keeper also carries a Marker, so destroying it by mistake would raise the count to 2.
  Ref<GameObject> keeperRef(keeper);

  SceneManager::LoadScene(1);
  harness->Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
  EXPECT_EQ(Marker::destroyed, 1) << "only the loader scene's object went";
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(keeper->scene(), SceneManager::PersistentScene());
  // The handle can still be asked about its scene after that scene has been replaced.
  EXPECT_FALSE(loader.isLoaded());
}

TEST_F(SceneTest, AsyncLoadReportsProgressThenCompletesAndResumesAnAwaitingRoutine) {
  struct Waiter : Component {
    bool resumed = false;
    Routine Load() {
      AsyncOperation op = SceneManager::LoadSceneAsync(1);
      co_await op;
      resumed = true;
    }
  };
  auto* go = GameObject::Create("W");
  // The waiter has to survive the scene change, or its coroutine could not resume afterwards.
  DontDestroyOnLoad(go);
  auto* w = go->AddComponent<Waiter>();
  w->StartCoroutine(w->Load());
  harness->Step();
  EXPECT_FALSE(w->resumed);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  harness->Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
  EXPECT_FALSE(w->resumed) << "resumes on the frame after completion";
  harness->Step();
  EXPECT_TRUE(w->resumed);
}

TEST_F(SceneTest, AsyncLoadWaitsForSceneActivation) {
  AsyncOperation op = SceneManager::LoadSceneAsync(0);
  op.SetAllowSceneActivation(false);
  harness->Step(5);
  // With activation held back, progress stops at 0.9 however many frames pass.
  EXPECT_FLOAT_EQ(op.progress(), 0.9f);
  EXPECT_FALSE(op.isDone());
  op.SetAllowSceneActivation(true);
  harness->Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
}

TEST_F(SceneTest, UnknownBuildIndexIsLoggedAndIgnored) {
  SceneManager::LoadScene(7);
  harness->Step();
  EXPECT_TRUE(harness->LoggedError("build index 7"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}
