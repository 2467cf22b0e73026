/*
 * Plays the real game scene with timed taps and checks which of them cost a life. A counted miss
 * leaves traces in several places, among them the hearts, the stored error count, the sounds and
 * the haptic pulses, and the tests compare these with each other. Timing matters, because a miss
 * that follows a counted one too closely is free. Points are read from the live level or its UI,
 * so a game has to be started first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Vector.h"
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/LevelNumber.h"
#include "game/gameplay/Life.h"
#include "game/windows/TimesUpWindow.h"
#include "sdk/haptics/Haptics.h"

namespace {
class ErrorDetectorTest : public GameplayScenario {
 protected:
  // A tap on the picture whose release lands `seconds` after `start` (or on the first frame
  // after, when that is not a whole frame).
  void MissAt(double start, double seconds, Vector2 where) {
    // Two frames are kept back for the tap itself, and the tiny tolerance absorbs floating-point
    // error. At 1/64 s a frame, 0.5 s is 32 frames, so stepping stops at frame 30; 1.1 s is 70.4
    // frames, so it stops at 69 and the release lands on frame 71.
    harness->StepUntil([&] { return Time::TimeAsDouble() + 2 * kFrame >= start + seconds - 1e-9; },
                       1000);
    harness->Tap(where);
  }

  int StoredErrors() {
    return UserDBManager::userLevelData->GetLevelCountingData(Controller().LevelID()).error;
  }
};
}  // namespace

TEST_F(ErrorDetectorTest, MissesAtZeroHalfAndElevenTenthsOfASecondCostTwoLives) {
  StartAt(2);
  const Vector2 where = MissPoint();
  const int sounds = SoundIndex();
  Haptics::ClearRecorded();
  harness->Tap(where);
  const double first = Time::TimeAsDouble();
  MissAt(first, 0.5, where);
  // This tap comes about 1.1 s after the counted miss, though just 0.6 s after the free one, and
  // still counts: the lives go 3, 2, 2, 1.
  MissAt(first, 1.1, where);
  harness->StepSeconds(0.5);

  EXPECT_EQ(LivesLeft(), 1);
  EXPECT_EQ(Controller().SpentLifes(), 2);
  EXPECT_EQ(StoredErrors(), 2);
  const auto played = SoundsSince(sounds);
  ASSERT_EQ(played.size(), 2u);
  for (const auto& name : played) EXPECT_NE(name.find("Error"), std::string::npos) << name;
  // Each counted miss is two heavy pulses.
  ASSERT_EQ(Haptics::Recorded().size(), 4u);
  for (const auto& pulse : Haptics::Recorded()) EXPECT_EQ(pulse.milliseconds, 40);
}

TEST_F(ErrorDetectorTest,
       TheLastLifeLosesTheLevelBeforeTheMissIsRecordedAndLooseSoundsBeforeError) {
  StartAt(2);
  const Vector2 where = MissPoint();
  harness->Tap(where);
  const double first = Time::TimeAsDouble();
  MissAt(first, 1.1, where);
  ASSERT_EQ(LivesLeft(), 1);

  bool timesUpOpenWhenRecorded = false;
  // No stored count is negative, so -1 reveals a handler that never ran.
  int storedWhenRaised = -1;
  // Subscribed after the first two misses, so the handler sees the losing one alone. The
  // connection is declared after the variables it writes to and is therefore released before them.
  ScopedConnection c = Controller().onError.Subscribe([&] {
    timesUpOpenWhenRecorded =
        WindowManager::GetWindowInstance<TimesUpWindow>()->gameObject()->activeSelf();
    storedWhenRaised = StoredErrors();
  });
  const int sounds = SoundIndex();
  // The release lands on frame 141, which is 70 frames or about 1.09 s after the second miss on
  // frame 71, far enough apart to count.
  MissAt(first, 2.2, where);

  EXPECT_EQ(LivesLeft(), 0);
  EXPECT_TRUE(timesUpOpenWhenRecorded);
  // The event is raised before the counter is written: two errors inside the handler, three once
  // the tap is over.
  EXPECT_EQ(storedWhenRaised, 2);
  EXPECT_EQ(StoredErrors(), 3);
  EXPECT_EQ(WindowManager::CurrentWindow(), WindowManager::GetWindowInstance<TimesUpWindow>());
  const auto played = SoundsSince(sounds);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NE(played[0].find("Loose"), std::string::npos) << played[0];
  EXPECT_NE(played[1].find("Error"), std::string::npos) << played[1];
}

TEST_F(ErrorDetectorTest, AFoundDifferenceTappedAgainIsNoMiss) {
  StartAt(2);
  Tap(Up(0));
  Tap(Up(0));
  Tap(Down(0));
  EXPECT_EQ(LivesLeft(), 3);
  EXPECT_EQ(StoredErrors(), 0);
}

TEST_F(ErrorDetectorTest, NoTapCostsALifeFromTheWinUntilTheNextLevelIsLoaded) {
  StartAt(2);
  // Worked out while the level exists, because MissPoint reads its pictures and triggers.
  const Vector2 where = MissPoint();
  FindAllPairs();
  harness->Tap(where);
  // The finished level is destroyed while the level-complete window is up: still no miss.
  harness->StepUntil([] { return Controller().Level() == nullptr; }, 400);
  harness->Tap(where);
  // Longer than the wait between counted misses, so the last tap cannot be free merely for
  // following the previous one too soon.
  harness->StepSeconds(1.5);
  harness->Tap(where);
  EXPECT_EQ(ShownMissMarks(), 0);
  EXPECT_EQ(UserDBManager::userLevelData->GetLevelCountingData(2).error, 0);

  ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 1000));
  CompleteWindow().OnContinueButtonClicked();
  ASSERT_NE(Controller().Level(), nullptr);
  harness->Tap(MissPoint());
  EXPECT_EQ(LivesLeft(), 2);
}

TEST_F(ErrorDetectorTest, ATapBeforeTheFirstLevelDoesNotSwallowTheFirstMiss) {
  // A player this far has every pack; the replay may draw any position.
  keysInCache = ServedContent::LevelKeys(21, 60);
  StartAt(61);
  ASSERT_EQ(Controller().Level(), nullptr);
  // With no level loaded this tap must not start the wait between misses, since the real miss
  // follows little more than half a second later and has to count.
  harness->Tap(Vector2{540, 960});
  TapSoonContinue();
  ASSERT_NE(Controller().Level(), nullptr);
  harness->Tap(MissPoint());
  EXPECT_EQ(LivesLeft(), 2);
}

TEST_F(ErrorDetectorTest, OnlyTapsOnThePicturesOutsideTheDifferencesCostALife) {
  struct Case {
    const char* what;
    // A function rather than a fixed point, because the scene it looks into is built anew for each
    // case.
    std::function<Vector2()> where;
    int livesCost;
  };
  auto ui = [] { return Window().levelUI.get(); };
  const Case cases[] = {
      {"the top bar's corner",
       [] {
         return Vector2{1075, 1915};
       },
       0},
      {"the bottom bar's corner",
       [] {
         return Vector2{5, 5};
       },
       0},
      {"the level plate", [&] { return Harness::ScreenCenterOf(ui()->levelNumber->gameObject()); },
       0},
      {"a heart", [&] { return Harness::ScreenCenterOf(ui()->uiTimer->lifes[1]->gameObject()); },
       0},
      {"a found checkmark",
       [&] { return Centre(ui()->differencesUI->DifferencesCheckmarks()[0].get()); }, 0},
      {"the upper picture", [] { return MissPoint(true); }, 1},
      {"the lower picture", [] { return MissPoint(false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartGame([](UserRecord& user) {
      user.currentLevel = SafeInt(2);
      user.isTutorialComplete = true;
    });
    // A found pair's checkmark opens once its star has landed.
    Tap(Up(0));
    harness->StepSeconds(2);
    ASSERT_TRUE(ui()->differencesUI->DifferencesCheckmarks()[0]->IsActivated());
    harness->Tap(c.where());
    EXPECT_EQ(3 - LivesLeft(), c.livesCost);
    EXPECT_EQ(StoredErrors(), c.livesCost);
    EXPECT_EQ(ShownMissMarks(), c.livesCost);
    EXPECT_EQ(Level().FoundedDifferences(), 1);
    harness.reset();
  }
}
