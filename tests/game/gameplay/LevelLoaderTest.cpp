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
  keysInCache = ServedContent::LevelKeys(21, 30);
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
  // Position 22 is in the first pack; the next ten positions reach into the second.
  keysInCache = ServedContent::LevelKeys(21, 30);
  StartCompleted(21, 22);
  ASSERT_NE(Controller().Level(), nullptr);
  // Offline from here on: the level plays from the cache and no download is tried. The loader
  // checks the connection one frame after the level is in.
  content->server().Stop();
  harness->Step(60);
  EXPECT_FALSE(User().nextLvlsPackIsLoaded);
  EXPECT_FALSE(harness->Logged("Failed To Load The LVLs Pack"));
  harness.reset();

  ASSERT_TRUE(content->server().Start());
  StartCompleted(21, 22);
  ASSERT_TRUE(harness->StepUntil([] { return User().nextLvlsPackIsLoaded; }, 200));
  EXPECT_TRUE(harness->Logged("LVLs Pack Load Succeeded"));
  EXPECT_EQ(content->server().Hits("/bundles/pack_1.bundle"), 1);
}

TEST_F(LevelLoaderTest, APackLevelWhoseFilesAreDamagedOnDiskIsRefusedThenUnpackedAgain) {
  keysInCache = ServedContent::LevelKeys(21, 30);
  StartCompleted(20, 21);
  ASSERT_NE(Controller().Level(), nullptr);
  // The first pack's files as they were unpacked for level 21.
  std::filesystem::path unpacked;
  for (const auto& entry :
       std::filesystem::directory_iterator(dataFolder / "content" / "unpacked")) {
    unpacked = entry.path();
  }
  ASSERT_FALSE(unpacked.empty());
  {
    std::fstream file(unpacked / "Level 0022" / "picture.png",
                      std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(100);
    file.put('\x5a');
  }
  Controller().QuitFromLevel();
  // Level 22 plays at position 23.
  Controller().UpdateLevelIndex(23, true);
  Controller().LoadNextLevel(true);
  EXPECT_TRUE(harness->LoggedError("does not match its manifest"));
  // The player goes on to the next position's level, from the pack unpacked again out of its
  // checked bundle; so the next try of level 22 plays it.
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Level().gameObject()->name, "Level 0024");
  Controller().QuitFromLevel();
  Controller().UpdateLevelIndex(23, true);
  Controller().LoadNextLevel(true);
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Level().gameObject()->name, "Level 0022");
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
