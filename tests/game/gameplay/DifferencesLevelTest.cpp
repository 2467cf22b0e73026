/*
 * Plays a level by tapping the two sides of its difference pairs and checks counting, events,
 * sound, vibration and the queries about open pairs. Up(i) and Down(i) give the two triggers of
 * pair i, and a tap on either completes both. The first tap on a pair raises onPairFounded and
 * adds to the count; a later one raises onForceAnimate and leaves the count alone. Once taps are
 * disabled, neither happens.
 */
#include <gtest/gtest.h>

#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/TriggersTupleExtensions.h"
#include "sdk/haptics/Haptics.h"

namespace {
class DifferencesLevelTest : public GameplayScenario {};
}  // namespace

TEST_F(DifferencesLevelTest, EachPairCountsOnceWhicheverSideIsTappedAndBothSidesAreFound) {
  StartAt(2);
  int raised = 0;
  ScopedConnection counted = Level().OnTriggerComplete.Subscribe([&] { ++raised; });
  Tap(Down(4));
  EXPECT_TRUE(Up(4)->IsComplete());
  EXPECT_TRUE(Down(4)->IsComplete());
  // Pair 4 is already complete, so neither of these taps raises the event or moves the count.
  Tap(Up(4));
  Tap(Down(4));
  EXPECT_EQ(Level().FoundedDifferences(), 1);
  EXPECT_EQ(raised, 1);
  Tap(Up(6));
  EXPECT_EQ(Level().FoundedDifferences(), 2);
}

TEST_F(DifferencesLevelTest, AFoundPairTappedAgainOnEitherSideOnlyReplaysItsMarks) {
  StartAt(2);
  Tap(Up(2));
  std::vector<DifferenceTrigger*> replayed;
  int founded = 0;
  // Each trigger gets two connections, held here so that the subscriptions last through both taps.
  std::vector<ScopedConnection> connections;
  for (DifferenceTrigger* t : Level().DifferenceTriggers()) {
    connections.emplace_back(
        t->onForceAnimate.Subscribe([&](DifferenceTrigger* d) { replayed.push_back(d); }));
    connections.emplace_back(
        t->onPairFounded.Subscribe([&](DifferenceTrigger*, DifferenceTrigger*) { ++founded; }));
  }
  // The baselines are taken after the first find, so what follows measures the repeated taps
  // alone.
  const int sounds = SoundIndex();
  Haptics::ClearRecorded();

  Tap(Up(2));
  Tap(Down(2));

  EXPECT_EQ(replayed, (std::vector<DifferenceTrigger*>{Up(2), Down(2)}));
  EXPECT_EQ(founded, 0);
  EXPECT_EQ(Level().FoundedDifferences(), 1);
  EXPECT_EQ(SoundIndex(), sounds);
  EXPECT_TRUE(Haptics::Recorded().empty());
  EXPECT_EQ(LivesLeft(), 3);
}

TEST_F(DifferencesLevelTest, AFindRaisesThePairThenPlaysTheFindSoundAndALightVibration) {
  StartAt(2);
  std::pair<DifferenceTrigger*, DifferenceTrigger*> founded{};
  // Starts at -1 so that an event that never came cannot pass for one that came before the sound.
  int soundsAtEvent = -1;
  ScopedConnection c =
      Down(1)->onPairFounded.Subscribe([&](DifferenceTrigger* a, DifferenceTrigger* b) {
        founded = {a, b};
        soundsAtEvent = SoundIndex();
      });
  const int sounds = SoundIndex();
  Haptics::ClearRecorded();
  Tap(Down(1));
  // The tapped trigger comes first and its partner second.
  EXPECT_EQ(founded.first, Down(1));
  EXPECT_EQ(founded.second, Up(1));
  EXPECT_EQ(soundsAtEvent, sounds);
  const auto played = SoundsSince(sounds);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_NE(played[0].find("FindDifference"), std::string::npos) << played[0];
  ASSERT_EQ(Haptics::Recorded().size(), 1u);
  EXPECT_EQ(Haptics::Recorded()[0].milliseconds, 30);
}

TEST_F(DifferencesLevelTest, TriggersByIndexListsEveryPairWhileThatPairIsOpenAndIsBoundsChecked) {
  StartAt(1);
  ASSERT_GE(Level().totalDifferences, 6);
  auto all = Level().GetTriggersByIndex(5);
  ASSERT_EQ(static_cast<int>(all.size()), Level().totalDifferences);
  EXPECT_EQ(all[5].first.get(), Up(5));
  EXPECT_EQ(all[5].second.get(), Down(5));

  Tap(Up(0));
  // The index only decides whether a list is given. With pair 0 found and pair 5 open, the list
  // still holds every pair, the found one included.
  EXPECT_EQ(Level().GetTriggersByIndex(5).size(), all.size());
  Tap(Down(5));
  EXPECT_TRUE(Level().GetTriggersByIndex(5).empty());

  // The total itself is one past the last valid index.
  for (int outside : {-1, Level().totalDifferences, 1000}) {
    EXPECT_TRUE(Level().GetTriggersByIndex(outside).empty());
  }
  EXPECT_TRUE(harness->LoggedError("GetTriggersByIndex: no pair 1000"));
}

TEST_F(DifferencesLevelTest, OpenPairsAndTheLastPairAreTold) {
  StartAt(2);
  const int total = Level().totalDifferences;
  Tap(Up(0));
  Tap(Down(3));
  const auto open = Level().FindUncompletedTriggers();
  // With pairs 0 and 3 found the list runs 1, 2, 4 and on, so position 2 holds pair 4.
  ASSERT_EQ(static_cast<int>(open.size()), total - 2);
  EXPECT_EQ(open[0].first.get(), Up(1));
  EXPECT_EQ(open[2].second.get(), Down(4));
  EXPECT_FALSE(Level().IsLastDifferenceTrigger());
  // Checked while the last pair's find is raised, as the star flights ask it.
  bool lastAtFind = false;
  ScopedConnection c =
      Up(total - 1)->onPairFounded.Subscribe([&](DifferenceTrigger*, DifferenceTrigger*) {
        lastAtFind = Level().IsLastDifferenceTrigger();
      });
  for (int i = 1; i < total; ++i) {
    // Pair 3 is already found, and going in order leaves the watched pair for last.
    if (i != 3) Tap(Up(i));
  }
  EXPECT_TRUE(lastAtFind);
}

TEST_F(DifferencesLevelTest, OnlyTwelveAndFifteenPairsMakeAHardLevel) {
  StartAt(2);
  DifferencesLevel& level = Level();
  // The loop overwrites the count of the running level, so the real one is kept and put back
  // before the fixture is torn down.
  const int saved = level.totalDifferences;
  for (int pairs : {6, 7, 10, 11, 12, 13, 14, 15, 16}) {
    level.totalDifferences = pairs;
    EXPECT_EQ(level.IsHardLvl(), pairs == 12 || pairs == 15) << pairs;
  }
  level.totalDifferences = saved;
}

TEST_F(DifferencesLevelTest, AfterTapsAreDisabledNoReleaseDoesAnythingNotEvenAReplay) {
  StartAt(2);
  Tap(Up(0));
  int replays = 0;
  ScopedConnection c = Up(0)->onForceAnimate.Subscribe([&](DifferenceTrigger*) { ++replays; });
  Level().DisableTapPossibility();
  // Pair 0 was found before taps were disabled and pairs 1 and 2 were not, so both a replay and a
  // new find are tried.
  Tap(Up(0));
  Tap(Up(1));
  Tap(Down(2));
  EXPECT_EQ(replays, 0);
  EXPECT_EQ(Level().FoundedDifferences(), 1);
}

TEST_F(DifferencesLevelTest, TheCompletedSideOfAPairIsTheFirstWhenItIsComplete) {
  StartAt(2);
  Tap(Down(0));
  EXPECT_EQ(TriggersTupleExtensions::GetCompleted({Down(0), Up(0)}), Down(0));
  // Neither side of pair 1 is complete, so the second is returned as the fallback; a result alone
  // does not prove that its trigger is complete.
  EXPECT_EQ(TriggersTupleExtensions::GetCompleted({Up(1), Down(1)}), Down(1));
}
