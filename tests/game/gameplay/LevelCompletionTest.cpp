/*
 * Follows a win from the tap on the last pair onwards: the order of events inside that tap, the
 * delays of the completion window, the database records, the milestone report, the pack flag and a
 * replay drawn past the table's end. Most tests read the live controller, user record and recorded
 * analytics. The database test instead drops the harness first and then reads the files. The test
 * that loops over positions resets the harness after each one, so no case inherits the state of
 * the one before.
 */
#include <gtest/gtest.h>

#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/LevelCompleteAnimator.h"
#include "game/gameplay/LevelLoader.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/persistence/UserDBFile.h"
#include "game/persistence/UserDBTestSupport.h"
#include "game/services/AdsManager.h"
#include "game/windows/LevelCompletedImageLoader.h"
#include "sdk/haptics/Haptics.h"

namespace {
class LevelCompletionTest : public GameplayScenario {
 protected:
  // Taps every pair but the last.
  void FindAllButLast() {
    // Written as i + 1 < total so that the loop stops one short: with 10 pairs it taps 0 to 8 and
    // leaves 9 for LastUp.
    for (int i = 0; i + 1 < Level().totalDifferences; ++i) Tap(Up(i));
  }
  DifferenceTrigger* LastUp() { return Up(Level().totalDifferences - 1); }
};
}  // namespace

TEST_F(LevelCompletionTest, TheLastPairRunsTheWinHandlingBeforeThePairsOwnFeedback) {
  StartAt(1);
  FindAllButLast();
  const int pairs = Level().totalDifferences;
  const int sounds = SoundIndex();
  Haptics::ClearRecorded();

  // A snapshot taken inside a callback. The values change within a single tap, so reading them
  // after the tap would show just the final state and not the order.
  struct Seen {
    bool bothSidesFound = false;
    GameStates state = GameStates::BeforeGame;
    size_t wins = 0;
  } atCount, atFind;
  int currentLevelAtFind = 0;
  int completedAtFind = 0;
  // Starts at -1, which no wrapped index can equal, so a pair-found event that does not fire fails
  // the sound check below.
  int soundsAtFind = -1;
  bool zoomBlockedAtFind = false;
  // Both connections are declared after the variables their lambdas capture by reference, so they
  // are destroyed first and cannot write to a dead local.
  ScopedConnection counted = Level().OnTriggerComplete.Subscribe([&] {
    atCount = {LastUp()->IsComplete() && LastUp()->Pair()->IsComplete(), Controller().State(),
               Events("level_finish").size()};
  });
  ScopedConnection found =
      LastUp()->onPairFounded.Subscribe([&](DifferenceTrigger*, DifferenceTrigger*) {
        atFind = {true, Controller().State(), Events("level_finish").size()};
        currentLevelAtFind = User().currentLevel.GetValue();
        completedAtFind = User().levelCompleteCount.GetValue();
        soundsAtFind = SoundIndex();
        zoomBlockedAtFind = Level().components.UiZoomImage->isInputsBlocked;
      });

  Tap(LastUp());

  EXPECT_TRUE(atCount.bothSidesFound);
  // When the count completes, both sides are already marked but the game is still running and no
  // win is reported; by the pair-found event the state, the report and the user record have all
  // moved on.
  EXPECT_EQ(atCount.state, GameStates::InGame);
  EXPECT_EQ(atCount.wins, 0u);
  EXPECT_EQ(atFind.state, GameStates::AfterGame);
  EXPECT_EQ(atFind.wins, 1u);
  EXPECT_EQ(currentLevelAtFind, 2);
  EXPECT_EQ(completedAtFind, 1);
  EXPECT_TRUE(zoomBlockedAtFind);
  // The pair's sound and vibration come after all of that; only the last star's shine, which
  // sets off from the pair-found event, may sound before.
  const auto played = SoundsSince(sounds);
  ASSERT_EQ(played.size(), 2u);
  // Exactly one sound started before this subscriber ran. The index wraps at MaxAudioSourceCount,
  // hence the modulo on the expected value.
  EXPECT_EQ(soundsAtFind, (sounds + 1) % AudioSettings::MaxAudioSourceCount);
  EXPECT_EQ(played[0].find("FindDifference"), std::string::npos);
  EXPECT_NE(played[1].find("FindDifference"), std::string::npos);
  ASSERT_EQ(Haptics::Recorded().size(), 1u);

  const auto win = Events("level_finish").at(0).parameters;
  EXPECT_EQ(win["result"], "win");
  EXPECT_EQ(win["level_number"], 1);
  EXPECT_EQ(win["level_id"], 1);
  EXPECT_EQ(win["level_count"], 1);
  EXPECT_EQ(win["progress"], 100);
  auto* picture = CompleteWindow().levelCompletedImageLoader.get();
  EXPECT_EQ(picture->LevelSprite(), Level().levelSprite);
  EXPECT_EQ(picture->DifferencesCount(), pairs);
  // After the win the controller keeps both positions: the finished one, 1, as the previous index
  // and the next one to play, 2, as the current index.
  EXPECT_EQ(Controller().PreviousLevelIndex(), 1);
  EXPECT_EQ(Controller().LevelIndex(), 2);
}

TEST_F(LevelCompletionTest, TheWindowOpensAfterItsDelayAndTheFinishedLevelGoesOneSecondLater) {
  struct Case {
    int position;
    int pairs;
    // Seconds from the win to the open window. Position 15, the one case with hard-level signs,
    // waits half a second longer than the others: 3.25 against 2.75.
    double windowDelay;
    bool signOnPicture;
    bool signOnButton;
  };
  // Position 15 plays level 15 (15 pairs); the next, level 16, is a hard one.
  const Case cases[] = {
      {2, 10, 2.75, false, false}, {10, 12, 2.75, false, false}, {15, 15, 3.25, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // Enough completed levels for the interstitial that follows the picture.
    StartGame([&c](UserRecord& user) {
      user.currentLevel = SafeInt(c.position);
      user.levelCompleteCount = SafeInt(3);
    });
    ASSERT_EQ(Level().totalDifferences, c.pairs);
    FindAllPairs();
    const double won = Time::TimeAsDouble();
    // The signs are already set while the window is still inactive, so they can be checked before
    // the delay has passed.
    EXPECT_EQ(CompleteWindow().IsHardLvlObjOnLvlImageShown(), c.signOnPicture);
    EXPECT_EQ(CompleteWindow().IsHardLvlObjOnBtnShown(), c.signOnButton);
    EXPECT_FALSE(CompleteWindow().gameObject()->activeSelf());

    ASSERT_TRUE(
        harness->StepUntil([] { return CompleteWindow().gameObject()->activeSelf(); }, 400));
    // The tight tolerance works because both delays end on a frame: at 1/64 s a frame, 2.75 s is
    // 176 frames and 3.25 s is 208.
    EXPECT_NEAR(Time::TimeAsDouble() - won, c.windowDelay, 1e-9);
    EXPECT_EQ(WindowManager::CurrentWindow(), &CompleteWindow());
    // The finished level has to outlive the opening of the window; it is dropped one second after
    // that, as the next wait confirms.
    ASSERT_NE(Controller().Level(), nullptr);

    ASSERT_TRUE(harness->StepUntil([] { return Controller().Level() == nullptr; }, 400));
    EXPECT_NEAR(Time::TimeAsDouble() - won, c.windowDelay + 1.0, 1e-9);
    // The interstitial is asked for after the picture, then the buttons appear.
    ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 400));
    const auto started = Events("video_ads_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].parameters["placement"], "after_level");
    EXPECT_EQ(started[0].parameters["ad_type"], "interstitial");
    EXPECT_NE(ShownAd(), nullptr);
    harness.reset();
  }
}

TEST_F(LevelCompletionTest, AWonLevelsRecordsReachTheUserDatabase) {
  StartAt(2);
  // One deliberate miss gives the error and life columns something to hold, and the two seconds
  // after it set the lower bound for the stored time.
  harness->Tap(MissPoint());
  harness->StepSeconds(2);
  FindAllPairs();
  harness->StepSeconds(1);
  // Has to be read while the game still exists, because the harness is destroyed before the
  // database file is opened.
  const float played = Controller().GameTime();
  harness.reset();

  RawFile raw(dataFolder / "user.db");
  EXPECT_EQ(raw.Value("UserLevelDataTable", 2, "progress"), "1");
  EXPECT_EQ(raw.Value("UserLevelDataTable", 2, "error"), "1");
  // One miss records 1 spent life, and the win adds the level's 1 again.
  EXPECT_EQ(raw.Value("UserLevelDataTable", 2, "lifes"), "2");
  // A missing value reads as 0 and fails this bound, though it would pass the upper bound on the
  // next line.
  EXPECT_GT(std::stof(raw.Value("UserLevelDataTable", 2, "time").value_or("0")), 2.0f);
  EXPECT_LE(std::stof(raw.Value("UserLevelDataTable", 2, "time").value_or("0")), played);
  EXPECT_EQ(raw.Value("User", 1, "currentLevel"), "3");
  EXPECT_EQ(raw.Value("User", 1, "levelCompleteCount"), "1");
  EXPECT_EQ(raw.Value("User", 1, "levelCount"), "1");

  // A file found damaged later would lose at most the level in progress.
  RawFile copy(UserDBFile::GoodCopyPath(dataFolder / "user.db"));
  EXPECT_EQ(copy.Value("User", 1, "currentLevel"), "3") << "the win refreshes the good copy";
  EXPECT_EQ(copy.Value("UserLevelDataTable", 2, "progress"), "1");
}

TEST_F(LevelCompletionTest, AMilestoneIsReportedOnceAfterTheWinReport) {
  StartAt(10);
  FindAllPairs();
  const auto finishes = Events("level_finish");
  const auto milestones = Events("level_10_achieved");
  ASSERT_EQ(finishes.size(), 1u);
  ASSERT_EQ(milestones.size(), 1u);
  // The two reports come from separate event lists, so their sequence numbers are what shows that
  // the win was sent first.
  EXPECT_LT(finishes[0].sequence, milestones[0].sequence);
  EXPECT_EQ(milestones[0].sdk, "appsflyer");
  EXPECT_TRUE(milestones[0].parameters.empty());
  EXPECT_TRUE(UserDBManager::userCompletedLevelNumberTable->GeIsCompletedOfLevelNumber(10));

  // The same position won again (its number is stored as completed) reports nothing more.
  ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 1000));
  // The win moved the position on to 11; setting it back makes the continue button load position
  // 10 again.
  Controller().SetLevelIndex(10);
  CompleteWindow().OnContinueButtonClicked();
  FindAllPairs();
  EXPECT_EQ(Events("level_10_achieved").size(), 1u);
  EXPECT_EQ(Events("level_finish").size(), 2u);
}

TEST_F(LevelCompletionTest, ThePacksLastLevelClearsTheLoadedPackFlag) {
  StartGame([](UserRecord& user) {
    user.currentLevel = SafeInt(3);
    user.nextLvlsPackIsLoaded = true;
    // With 9 stored, this one win completes the pack: the flag turns false and the number returns
    // to 0 instead of going to 10.
    user.currentLvlNumberFromPack = 9;
  });
  FindAllPairs();
  EXPECT_FALSE(User().nextLvlsPackIsLoaded);
  EXPECT_EQ(User().currentLvlNumberFromPack, 0);
}

TEST_F(LevelCompletionTest, AWonRandomReplayCountsOnAndSendsThePositionPastTheTable) {
  // Past the table's end: the coming-soon modal draws a position to replay.
  // A player this far has every pack; the replay may draw any position.
  keysInCache = ServedContent::LevelKeys(21, 60);
  StartAt(61);
  ASSERT_EQ(Controller().Level(), nullptr);
  ASSERT_EQ(Controller().State(), GameStates::BeforeGame);
  ASSERT_TRUE(Window().levelsWillSoon->gameObject()->activeSelf());
  // The index holds the drawn position, between 2 and 60, while the level number shown to the
  // player stays at 61.
  const int replayed = Controller().LevelIndex();
  EXPECT_GE(replayed, 2);
  EXPECT_LE(replayed, 60);
  TapSoonContinue();
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_FALSE(Window().levelsWillSoon->gameObject()->activeSelf());
  EXPECT_EQ(Controller().LevelNumber(), 61);

  FindAllPairs();
  // The win is counted as a replay. The position goes back to 61, still past the table, and the
  // level number grows with the count, from 61 to 62.
  EXPECT_EQ(User().recompletedLevelsCount, 1);
  EXPECT_EQ(Controller().LevelIndex(), 61);
  EXPECT_EQ(User().currentLevel.GetValue(), 61);
  EXPECT_EQ(Events("level_finish").back().parameters["level_number"], 61);
  EXPECT_EQ(Controller().LevelNumber(), 62);
}
