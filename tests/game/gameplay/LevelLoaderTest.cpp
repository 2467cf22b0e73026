#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/Application.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/LevelLoader.h"

namespace {
class LevelLoaderTest : public GameplayScenario {
 protected:
  void StartCompleted(int completed, int position) {
    StartGame([=](UserRecord& user) {
      user.levelCompleteCount = SafeInt(completed);
      user.currentLevel = SafeInt(position);
    });
  }
  static LevelLoader& Loader() { return *Controller()._levelLoader; }
};
}  // namespace

TEST_F(LevelLoaderTest, LevelsComeFromThePacksOnceEnoughLevelsAreCompleted) {
  // Position 21 plays level 21, which only a pack holds.
  StartCompleted(19, 21);
  EXPECT_FALSE(Loader().IsServerLevelInit());
  EXPECT_EQ(Controller().Level(), nullptr);
  EXPECT_TRUE(harness->LoggedError("No level template for Level 0021"));
  harness.reset();

  StartCompleted(20, 21);
  EXPECT_TRUE(Loader().IsServerLevelInit());
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Level().gameObject()->name, "Level 0021");
  FindAllPairs();
  EXPECT_EQ(Events("level_finish").back().parameters["level_id"], 21);
}

TEST_F(LevelLoaderTest, ALevelPlayedFromAPackBringsTheNextPackInWhenOnline) {
  StartCompleted(20, 21);
  ASSERT_TRUE(harness->StepUntil([] { return User().nextLvlsPackIsLoaded; }, 10));
  EXPECT_TRUE(harness->Logged("LVLs Pack Load Succeeded"));
  harness.reset();

  StartGame([](UserRecord& user) {
    user.levelCompleteCount = SafeInt(20);
    user.currentLevel = SafeInt(21);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
  });
  ASSERT_NE(Controller().Level(), nullptr);
  harness->Step(10);
  EXPECT_FALSE(User().nextLvlsPackIsLoaded);
}

TEST_F(LevelLoaderTest, APackLevelWhoseFilesDoNotMatchTheManifestIsRefused) {
  packsFolder = TestPaths::FreshDir("packs");
  std::filesystem::copy(TestPaths::Generated() / "packs" / "pack_0", packsFolder / "pack_0",
                        std::filesystem::copy_options::recursive);
  const auto picture = packsFolder / "pack_0" / "Level 0021" / "picture.png";
  {
    std::fstream file(picture, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(100);
    file.put('\x5a');
  }
  StartCompleted(20, 21);
  EXPECT_TRUE(harness->LoggedError("does not match its manifest"));
  // The player goes on to the next position's level, which the same pack holds intact.
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Level().gameObject()->name, "Level 0023");
}

TEST_F(LevelLoaderTest, ARandomReplayOfABuiltInPositionIsLoadedByKey) {
  StartAt(2);
  Controller().QuitFromLevel();
  Controller().UpdateLevelIndex(3, true);
  Controller().LoadNextLevel(true);
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Level().gameObject()->name, "Level 0003");
  EXPECT_EQ(Controller().LevelNumber(), 61);
}

TEST_F(LevelLoaderTest, OnlyTheHardLevelsTableMakesTheNextLevelHard) {
  StartAt(2);
  for (int id : {10, 15, 16, 60}) EXPECT_TRUE(Loader().CheckIfNextLvlIsHardOne(id)) << id;
  for (int id : {0, 1, 11, 61}) EXPECT_FALSE(Loader().CheckIfNextLvlIsHardOne(id)) << id;
}

TEST_F(LevelLoaderTest, PreloadingLevelZeroLoadsNothingAndNothingIsBuilt) {
  StartAt(2);
  Loader().PrepareLevel(0);
  harness->Step(2);
  for (const auto& line : harness->Log()) EXPECT_NE(line.type, LogType::Error) << line.message;
  EXPECT_EQ(FindObjectsOfType<DifferencesLevel>(true).size(), 1u);
}
