/*
 * Drives the game controller through loading, restarting, quitting, pausing and winning, and
 * compares its state with the saved record and the analytics events. The saved position is looked
 * up in an order table to get a level id, so position and id are checked separately. Restarts,
 * quits and wins each report a level finish with a different result, and much of the testing is
 * that one is sent once, or not at all when no level is left. Broken and missing levels are served
 * through the fixture's resource roots and content server.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/PlayerPrefs.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/gameplay/PostQuitLevelFinishSender.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/windows/MenuWindow.h"

namespace {
class GameControllerTest : public GameplayScenario {
 protected:
  // Returns a copy, so it has to be called again after an action to see the new counts.
  LevelCountingData Stored(int levelId) {
    return UserDBManager::userLevelData->GetLevelCountingData(levelId);
  }
};
}  // namespace

TEST_F(GameControllerTest, TheSavedPositionNamesTheLevelToPlay) {
  struct Case {
    int currentLevel;
    int levelId;
  };
  // The order table starts 1, 2, 3, 5, 4; position 20, the last built-in one, plays level 20.
  const Case cases[] = {{-3, 1}, {0, 1}, {1, 1}, {4, 5}, {5, 4}, {20, 20}};
  // Positions below 1 fall back to the first level, while 4 and 5 show that the position is not
  // used as the id: they play levels 5 and 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currentLevel);
    StartAt(c.currentLevel);
    EXPECT_EQ(Controller().LevelID(), c.levelId);
    ASSERT_NE(Controller().Level(), nullptr);
    EXPECT_EQ(Controller().Level()->gameObject()->name, levelfile::LevelKey(c.levelId));
    EXPECT_EQ(Controller().State(), GameStates::InGame);
    EXPECT_EQ(WindowManager::CurrentWindow(), &Window());
    harness.reset();
  }
}

TEST_F(GameControllerTest, PastTheTableTheComingSoonModalShowsInsteadOfALevel) {
  StartAt(61);
  EXPECT_EQ(Controller().Level(), nullptr);
  EXPECT_EQ(Controller().State(), GameStates::BeforeGame);
  EXPECT_TRUE(Window().levelsWillSoon->gameObject()->activeSelf());
  EXPECT_FALSE(Window().levelUI->gameObject()->activeSelf());
  // The modal has already drawn the position of a replay, never the tutorial level.
  EXPECT_GE(Controller().LevelIndex(), 2);
  EXPECT_LE(Controller().LevelIndex(), 60);
  // Drawing a replay leaves the saved position alone; it stays at 61, past the table.
  EXPECT_EQ(User().currentLevel.GetValue(), 61);
}

TEST_F(GameControllerTest, EveryLoadCountsAStartAndReportsItOnceTheMetricsAreReady) {
  StartAt(2);
  EXPECT_EQ(User().levelCount, 1);
  // The start is counted during loading but reported some frames later, so the event has to be
  // waited for.
  ASSERT_TRUE(harness->StepUntil([] { return !Events("level_start").empty(); }, 30));
  const auto start = Events("level_start")[0].parameters;
  EXPECT_EQ(start["level_number"], 2);
  EXPECT_EQ(start["level_id"], 2);
  EXPECT_EQ(start["level_count"], 1);
  EXPECT_EQ(start["restart_count"], 0);
}

TEST_F(GameControllerTest, ARestartReportsALossWithTheRestartsFromBeforeAndLoadsTheLevelAfresh) {
  StartAt(2);
  harness->Tap(MissPoint());
  harness->StepSeconds(1.5);
  Tap(Up(0));
  // Kept for comparing addresses and not dereferenced after the restart.
  DifferencesLevel* before = &Level();

  Controller().Restart();
  EXPECT_NE(Controller().Level(), before);
  EXPECT_EQ(Level().FoundedDifferences(), 0);
  EXPECT_EQ(LivesLeft(), 3);
  EXPECT_EQ(Controller().SpentLifes(), 0);
  EXPECT_FLOAT_EQ(Controller().GameTime(), 0);
  EXPECT_EQ(User().levelCount, 2);
  EXPECT_EQ(Stored(2).restarts, 1);
  harness->Step();
  Controller().Restart();

  const auto losses = Events("level_finish");
  ASSERT_EQ(losses.size(), 2u);
  EXPECT_EQ(losses[0].parameters["result"], "lose");
  // The loss is reported before the restart is added to the stored count: this event says 0
  // although the store then holds 1, and the second restart's event says 1.
  EXPECT_EQ(losses[0].parameters["restart_count"], 0);
  EXPECT_EQ(losses[0].parameters["spent_lifes"], 1);
  EXPECT_EQ(losses[0].parameters["errors_count"], 1);
  // A pair had been found, yet the loss reports no progress.
  EXPECT_EQ(losses[0].parameters["progress"], 0);
  // The two taps and the 1.5 s wait come to a little over 1.5 s, reported as 2, so the time is not
  // cut down to whole seconds.
  EXPECT_EQ(losses[0].parameters["time"], 2);
  EXPECT_EQ(losses[1].parameters["restart_count"], 1);
  EXPECT_EQ(losses[1].parameters["level_count"], 2);
  harness->Step();
  EXPECT_EQ(FindObjectsOfType<DifferencesLevel>(true).size(), 1u);
}

TEST_F(GameControllerTest, QuittingReportsALeaveOnceAndOpensTheMenu) {
  StartAt(2);
  // Planted by hand, so that the key's absence after the quit proves it was deleted and not just
  // never written.
  PlayerPrefs::SetString(PostQuitLevelFinishSender::LevelFinishEventKey, "finish_event");
  Controller().QuitFromLevel();
  EXPECT_EQ(Controller().Level(), nullptr);
  EXPECT_EQ(WindowManager::CurrentWindow(), WindowManager::GetMenuWindow());
  EXPECT_FALSE(Window().gameObject()->activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey(PostQuitLevelFinishSender::LevelFinishEventKey));
  ASSERT_EQ(Events("level_finish").size(), 1u);
  EXPECT_EQ(Events("level_finish")[0].parameters["result"], "leave");

  // The level is gone: a second quit reports nothing and breaks nothing.
  Controller().QuitFromLevel();
  harness->Step(3);
  EXPECT_EQ(Events("level_finish").size(), 1u);
  EXPECT_TRUE(FindObjectsOfType<DifferencesLevel>(true).empty());
}

TEST_F(GameControllerTest, TheMenuButtonAfterTheFinishedLevelWasDestroyedSendsNoLeave) {
  StartAt(2);
  FindAllPairs();
  ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 1000));
  ASSERT_EQ(Controller().Level(), nullptr);
  // The win has already been reported and the level is gone, so leaving through this button must
  // add no second finish event.
  CompleteWindow().OnQuitButtonClicked();
  EXPECT_EQ(WindowManager::CurrentWindow(), WindowManager::GetMenuWindow());
  ASSERT_EQ(Events("level_finish").size(), 1u);
  EXPECT_EQ(Events("level_finish")[0].parameters["result"], "win");
}

TEST_F(GameControllerTest, DestroyingALevelTwiceOrWithNoLevelRaisesTheDestroyOnce) {
  StartAt(2);
  // Set to a non-zero value so that the later check for 0 shows the destroy cleared it.
  User().isRandomChoosenLvl = 1;
  int raised = 0;
  ScopedConnection c = Controller().onLevelDestroy.Subscribe([&] { ++raised; });
  Controller().DestroyLevel();
  // Called again within the same frame, before the engine has stepped; the third call below covers
  // the case after a step.
  Controller().DestroyLevel();
  harness->Step();
  Controller().DestroyLevel();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Controller().Level(), nullptr);
  EXPECT_TRUE(FindObjectsOfType<DifferencesLevel>(true).empty());
  EXPECT_EQ(User().isRandomChoosenLvl, 0);
  for (const auto& line : harness->Log()) EXPECT_NE(line.type, LogType::Error) << line.message;
}

TEST_F(GameControllerTest, QuittingFromTheComingSoonModalIsSafe) {
  StartAt(61);
  int raised = 0;
  ScopedConnection c = Controller().onLevelDestroy.Subscribe([&] { ++raised; });
  Controller().QuitFromLevel();
  harness->Step(2);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(Events("level_finish").empty());
  EXPECT_EQ(WindowManager::CurrentWindow(), WindowManager::GetMenuWindow());
}

TEST_F(GameControllerTest, PlayTimeCountsOnlyWhileARunningLevelIsPlayed) {
  StartAt(2);
  // Start-up may already have counted some frames, so the test compares differences. Frames of
  // 1/64 s add up exactly: 64 of them make 1.0.
  const float start = Controller().GameTime();
  harness->StepSeconds(1);
  EXPECT_FLOAT_EQ(Controller().GameTime() - start, 1.0f);
  Controller().Pause();
  harness->StepSeconds(1);
  EXPECT_FLOAT_EQ(Controller().GameTime() - start, 1.0f);
  Controller().Unpause();
  harness->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Controller().GameTime() - start, 1.5f);

  // After a quit the state stays InGame with no level: the frame step has nothing to count.
  Controller().QuitFromLevel();
  const float atQuit = Controller().GameTime();
  harness->StepSeconds(1);
  EXPECT_EQ(Controller().State(), GameStates::InGame);
  EXPECT_FLOAT_EQ(Controller().GameTime(), atQuit);
  // With no level to act on, both calls simply have to return.
  Controller().Pause();
  Controller().Unpause();
}

TEST_F(GameControllerTest, AnExtraLifeGivesExactlyOneLifeBackWhateverTheValue) {
  StartAt(2);
  harness->Tap(MissPoint());
  // Keeps the second miss clear of the wait after the first, so that both cost a life and one is
  // left.
  harness->StepSeconds(1.5);
  harness->Tap(MissPoint());
  ASSERT_EQ(LivesLeft(), 1);
  Controller().Pause();
  // The argument does not set the number of lives: 60 and 0 both give one back. The call also sets
  // the paused level's timer running again.
  Controller().AddTime(60);
  EXPECT_EQ(LivesLeft(), 2);
  EXPECT_TRUE(Level().Timer()->IsRunning());
  Controller().AddTime(0);
  EXPECT_EQ(LivesLeft(), 3);
  EXPECT_EQ(Stored(2).extraTimes, 2);
}

TEST_F(GameControllerTest, HintsAreAskedForOnlyInALevelAndEachUsedHintIsStored) {
  StartAt(2);
  // Unzoomed, the hint circles its pair at once and counts itself.
  Controller().ActivateHint();
  EXPECT_TRUE(Window().levelUI->levelHint->IsHintActive());
  EXPECT_EQ(Stored(2).hints, 1);
  // Called directly, it adds one to the hint that ActivateHint already counted, giving 2.
  Controller().HintUsed();
  EXPECT_EQ(Stored(2).hints, 2);
  FindAllPairs();
  // After the last pair the state is no longer in game, so the request is logged and no hint
  // appears.
  Controller().ActivateHint();
  EXPECT_FALSE(Window().levelUI->levelHint->IsHintActive());
  EXPECT_TRUE(harness->Logged("Trying to activate hint not in game"));
}

TEST_F(GameControllerTest, ALevelThatCannotBeLoadedIsPassedOverForTheNextPosition) {
  struct Case {
    const char* what;
    int position;
    int brokenId;
    int completed;  // from 20 on, levels come from the packs
    int nextPosition;
    int playedId;  // the level the player goes on to; 0 for the coming-soon modal
  };
  // The order table holds 23 at position 22 and 22 at position 23.
  const Case cases[] = {
      {"a broken built-in level", 2, 2, 0, 3, 3},
      {"a level missing from its pack", 22, 23, 20, 23, 22},
      {"the last ordered level missing", 60, 60, 20, 61, 0},
  };
  const auto generated = TestPaths::Generated();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string key = levelfile::LevelKey(c.brokenId);
    // A completed count of 0 marks the built-in case, which needs a broken file; the others need a
    // pack with a level left out.
    if (c.completed == 0) {
      // A level file that the validator refuses: one side lost a difference.
      levelsFirst = TestPaths::FreshDir("broken-levels");
      std::filesystem::create_directories(levelsFirst / "Levels");
      // Copied next to the altered JSON, so that the missing trigger is the one difference from
      // the good level. This root is searched before the generated one and hides it.
      std::filesystem::copy(generated / "Resources" / "Levels" / key, levelsFirst / "Levels" / key);
      auto load = levelfile::LevelFile::Load(generated / "Resources" / "Levels" / (key + ".json"));
      ASSERT_TRUE(load.level);
      load.level->downTriggers.pop_back();
      // The temporary stream closes at the end of the statement, so the file is complete before
      // the game starts.
      std::ofstream(levelsFirst / "Levels" / (key + ".json")) << load.level->ToJson();
    } else {
      // A pack published without that level: the catalogue does not hold its key.
      content = ServedContent::WithCatalogue(
          [&](nlohmann::json& catalogue) { catalogue["keys"].erase(key); });
      keysInCache = ServedContent::LevelKeys(21, 30);
      // The catalogue no longer offers this key, so it must not be among the downloads. For level
      // 60 nothing is removed, as the list ends at 30.
      std::erase(keysInCache, key);
    }
    StartGame([&](UserRecord& user) {
      user.currentLevel = SafeInt(c.position);
      user.levelCompleteCount = SafeInt(c.completed);
    });

    EXPECT_TRUE(harness->LoggedError(
        "Level " + std::to_string(c.brokenId) + " at position " + std::to_string(c.position) +
        " cannot be played; going on to position " + std::to_string(c.nextPosition)));
    // The position passed over is not saved: the next win moves the saved position on.
    EXPECT_EQ(User().currentLevel.GetValue(), c.position);
    if (c.playedId == 0) {
      EXPECT_EQ(Controller().Level(), nullptr);
      EXPECT_TRUE(Window().IsSoonModalShown());
      // Passing over a level counts no start, so a player who ends at the modal has none.
      EXPECT_EQ(User().levelCount, 0);
    } else {
      ASSERT_NE(Controller().Level(), nullptr);
      EXPECT_EQ(Controller().LevelIndex(), c.nextPosition);
      EXPECT_EQ(Level().gameObject()->name, levelfile::LevelKey(c.playedId));
      EXPECT_EQ(Controller().State(), GameStates::InGame);
      // Two positions were tried but one level was played, so one start is counted.
      EXPECT_EQ(User().levelCount, 1);
      FindAllPairs();
      // The win saves the position after the one played, not after the one saved: from 2, level 3
      // is played at position 3 and 4 is stored.
      EXPECT_EQ(User().currentLevel.GetValue(), c.nextPosition + 1);
    }
    // The game goes first, while its content server still exists. The fixture's settings outlast a
    // case, so they are restored or the next case would inherit them.
    harness.reset();
    levelsFirst.clear();
    keysInCache.clear();
    content = std::make_unique<ServedContent>();
  }
}
