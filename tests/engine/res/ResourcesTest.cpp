/*
 * Exercises loading through Resources against a fresh folder on disk, and prefab loading through a
 * substitute loader that needs no files. JSON assets go from a written file through Load into
 * Deserialize, which overwrites the defaults of Sample. Prefab tests count loader runs to tell a
 * reused template from a new read, and step the harness because background loads complete on a
 * frame. The loader stays installed in Resources until TearDown removes it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/res/JsonFields.h"
#include "engine/res/Resources.h"
#include "support/EngineTest.h"

namespace {
struct Sample : ScriptableObject {
  int count = 3;
  float speed = 1.5f;
  std::string label = "default";
  std::vector<int> order;
  void Deserialize(const nlohmann::json& stored) override {
    // The member initializers are the defaults: a read that finds no field, or one of the wrong
    // type, leaves the member as it was.
    JsonFields::Read(stored, "count", count);
    JsonFields::Read(stored, "speed", speed);
    JsonFields::Read(stored, "label", label);
    JsonFields::Read(stored, "order", order);
  }
};

class ResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = TestPaths::FreshDir("res");
    std::filesystem::create_directories(root / "Settings");
    Resources::SetRoots({root});
  }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / path) << text;
  }
  // Templates made by a loader that counts its runs and says where it ran.
  void CountingLoader() {
    // The lambda may run on a worker thread while the test thread reads the counters, hence the
    // atomic members it writes to.
    Resources::SetPrefabLoader([this](const std::string& path) -> std::optional<Prefab> {
      ++loads;
      loaderThread = std::this_thread::get_id();
      Debug::Log("loader read " + path);
      return Prefab{path, [](Transform* parent) { return GameObject::Create("copy", parent); }};
    });
  }
  void TearDown() override {
    // The loader captures this fixture, so it has to be removed before the fixture is destroyed.
    Resources::SetPrefabLoader(nullptr);
    EngineTest::TearDown();
  }
  std::filesystem::path root;
  // Loaders of loads asked for together run side by side.
  std::atomic<int> loads = 0;
  std::atomic<std::thread::id> loaderThread;
};
}  // namespace

TEST_F(ResourcesTest, StoredFieldsReplaceDefaultsAndMissingOrMistypedOnesKeepThem) {
  Write("Settings/Sample.json", R"({"speed": 4, "label": 12, "order": [3, 1, 2]})");
  // The path is given without ".json". In the file count is absent, speed is an integer read into
  // a float, and label is a number where text is expected.
  auto asset = Resources::Load<Sample>("Settings/Sample");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->count, 3);
  EXPECT_FLOAT_EQ(asset->speed, 4.f);
  EXPECT_EQ(asset->label, "default");
  EXPECT_EQ(asset->order, (std::vector<int>{3, 1, 2}));
  // The mistyped field is logged by name, yet the load as a whole still succeeds.
  EXPECT_TRUE(harness->LoggedError("'label'"));
}

TEST_F(ResourcesTest, MissingMalformedAndEscapingPathsYieldNothingWithAnError) {
  EXPECT_EQ(Resources::Load<Sample>("Settings/Absent"), nullptr);
  EXPECT_TRUE(harness->LoggedError("Settings/Absent"));
  Write("Settings/Broken.json", "{ oops");
  EXPECT_EQ(Resources::Load<Sample>("Settings/Broken"), nullptr);
  EXPECT_TRUE(harness->LoggedError("not valid JSON"));
  // A path that climbs out of the root has its own error, "refused", and is not reported as a
  // missing file.
  EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
  EXPECT_TRUE(harness->LoggedError("refused"));
}

TEST_F(ResourcesTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  SystemInfo::Reset();
  // Comparing across Reset shows that the id outlasts it and is not made anew by the second call.
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(ResourcesTest, ABackgroundLoadRunsItsLoaderOnAWorkerAndCompletesOnTheNextFrame) {
  CountingLoader();
  ResourceRequest<Prefab> request = Resources::LoadPrefabAsync("Levels/Level 0004");
  // Completion is tied to the frame: the request stays open until Step, however quickly the worker
  // finishes.
  EXPECT_FALSE(request.isDone());
  harness->Step();
  ASSERT_TRUE(request.isDone()) << "headless runs finish a load at a fixed frame";
  ASSERT_TRUE(request.asset());
  EXPECT_EQ(request.asset()->name, "Levels/Level 0004");
  EXPECT_NE(loaderThread, std::this_thread::get_id());
  EXPECT_TRUE(harness->Logged("loader read Levels/Level 0004"));
}

TEST_F(ResourcesTest, ABlockingLoadTakesWhatABackgroundLoadBroughtOrWaitsForIt) {
  CountingLoader();
  // Finished: the template waits for the blocking load, even with its request dropped.
  Resources::LoadPrefabAsync("Levels/Level 0001");
  harness->Step();
  ASSERT_TRUE(Resources::LoadPrefab("Levels/Level 0001"));
  EXPECT_EQ(loads, 1);
  // Taken once: the next blocking load reads again.
  Resources::LoadPrefab("Levels/Level 0001");
  EXPECT_EQ(loads, 2);

  // Still loading: the blocking load waits for it, and the request still completes.
  ResourceRequest<Prefab> request = Resources::LoadPrefabAsync("Levels/Level 0002");
  auto now = Resources::LoadPrefab("Levels/Level 0002");
  ASSERT_TRUE(now);
  EXPECT_EQ(now->name, "Levels/Level 0002");
  // One more run, not two: the blocking load shared the read that the background load had begun.
  EXPECT_EQ(loads, 3);
  harness->Step();
  EXPECT_TRUE(request.isDone());
  EXPECT_TRUE(request.asset());
  Resources::LoadPrefab("Levels/Level 0002");
  // The earlier blocking load used up the template for 0002, so this one runs the loader a fourth
  // time.
  EXPECT_EQ(loads, 4);

  // Only the newest loads wait; an older one is read again.
  for (const char* path : {"Levels/Level 0005", "Levels/Level 0006", "Levels/Level 0007"}) {
    Resources::LoadPrefabAsync(path);
  }
  harness->Step();
  // Three background loads on top of the four earlier runs.
  EXPECT_EQ(loads, 7);
  Resources::LoadPrefab("Levels/Level 0007");
  EXPECT_EQ(loads, 7);
  Resources::LoadPrefab("Levels/Level 0005");
  // 0007 was still kept and cost no run, while 0005, the oldest of the three, had been dropped.
  // 0006 is not asked for, so the test does not pin down how many are kept.
  EXPECT_EQ(loads, 8);
}
