/*
 * Wins a ten-pair level with several vibration intervals and checks the sweep that follows: closed
 * checkmarks all open, the win sound plays, and the number of recorded vibrations follows from the
 * interval.
 */
#include <string>

#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/LevelCompleteAnimator.h"
#include "sdk/haptics/Haptics.h"

namespace {
class LevelCompleteAnimatorTest : public GameplayScenario {
 protected:
  static LevelCompleteAnimator& Sweep() { return *Window().levelUI->levelCompleteAnimator; }
  static const std::vector<Ref<DifferenceCheckmark>>& Checkmarks() {
    return Window().levelUI->differencesUI->DifferencesCheckmarks();
  }
};

TEST_F(LevelCompleteAnimatorTest, TheWinSweepOpensEveryCheckmarkAndVibratesEveryFewSteps) {
  struct Case {
    // Expected counts over steps 0 to 9: interval 2 vibrates at 0, 2, 4, 6 and 8, interval 3 at 0,
    // 3, 6 and 9; -1 gives one per step, and 0 a single one.
    int interval;
    size_t vibrations;
  };
  // Ten pairs: steps 0 to 9.
  for (const Case c : {Case{2, 5}, Case{-1, 10}, Case{0, 1}, Case{3, 4}}) {
    StartAt(2);
    ASSERT_EQ(Level().totalDifferences, 10);
    ASSERT_EQ(Checkmarks().size(), 10u);
    for (const auto& checkmark : Checkmarks()) EXPECT_FALSE(checkmark->IsActivated());
    Sweep().vibrationActivateInterval = c.interval;

    FindAllPairs();
    // Finding the pairs vibrates too, so the record is emptied here to count the sweep alone.
    Haptics::ClearRecorded();
    const int sounds = SoundIndex();
    harness->StepSeconds(Sweep().delayTime + 10 * Sweep().checkmarksActivateInterval + 0.1);
    for (const auto& checkmark : Checkmarks()) EXPECT_TRUE(checkmark->IsActivated());
    EXPECT_EQ(Haptics::Recorded().size(), c.vibrations) << c.interval;
    bool winSound = false;
    for (const auto& name : SoundsSince(sounds)) {
      winSound = winSound || name.find("WinCheckmarks") != std::string::npos;
    }
    EXPECT_TRUE(winSound) << c.interval;
    harness.reset();
  }
}
}  // namespace
