/*
 * Checks the link between a found pair, the star that flies off and the checkmark it opens.
 * Checkmarks fill in the order pairs are found, whatever the pair's own index. Quitting during a
 * flight completes the pending checkmarks, while restarting drops them, so the new level starts
 * from its first mark again.
 */
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/StarsParticle.h"
#include "game/gameplay/StarsParticlePool.h"

namespace {
class StarsParticlePoolTest : public GameplayScenario {
 protected:
  static StarsParticlePool& Pool() { return *Window().levelUI->starsParticlePool; }
  static DifferenceCheckmark& Checkmark(int i) {
    return *Window().levelUI->differencesUI->DifferencesCheckmarks()[static_cast<size_t>(i)];
  }
  // Returns the first active star in pool order, or null when none is flying.
  static StarsParticle* FlyingStar() {
    for (const auto& star : Pool().Pool()) {
      if (star && star->IsActive()) return star.get();
    }
    return nullptr;
  }
};

TEST_F(StarsParticlePoolTest, CheckmarkOpensTheFrameAfterItsStarArrives) {
  StartAt(3);
  // Half a second is a whole number of 1/64 s frames, so the star lands exactly on its mark.
  for (const auto& star : Pool().Pool()) star->moveTime = 0.5f;
  Tap(Up(0));
  StarsParticle* star = FlyingStar();
  ASSERT_NE(star, nullptr);
  const Vector3 end = Checkmark(0).transform()->position();
  // Exact equality is enough here: the flight takes 32 frames, within the limit of 64.
  ASSERT_TRUE(harness->StepUntil([&] { return star->transform()->position() == end; }, 64));
  EXPECT_FALSE(Checkmark(0).IsActivated());
  harness->Step(1);
  EXPECT_TRUE(Checkmark(0).IsActivated());
  EXPECT_FALSE(Checkmark(1).IsActivated());
}

TEST_F(StarsParticlePoolTest, QuittingMidFlightLandsEveryStarAndOpensItsCheckmark) {
  StartAt(3);
  Tap(Up(0));
  Tap(Down(1));
  ASSERT_NE(FlyingStar(), nullptr);
  ASSERT_FALSE(Checkmark(0).IsActivated());
  Controller().QuitFromLevel();
  EXPECT_EQ(FlyingStar(), nullptr);
  EXPECT_TRUE(Checkmark(0).IsActivated());
  EXPECT_TRUE(Checkmark(1).IsActivated());
  EXPECT_FALSE(Checkmark(2).IsActivated());
}

TEST_F(StarsParticlePoolTest, RestartingMidFlightLeavesNoPromiseForTheNextLevel) {
  StartAt(3);
  Tap(Up(0));
  Tap(Down(1));
  ASSERT_NE(FlyingStar(), nullptr);
  Controller().Restart();
  EXPECT_EQ(FlyingStar(), nullptr);
  harness->Step(120);
  EXPECT_FALSE(Checkmark(0).IsActivated());
  Tap(Up(2));
  // Pair 2 is the first one found after the restart, so it opens checkmark 0; a promise left from
  // before would have opened marks 0 and 1.
  EXPECT_TRUE(harness->StepUntil([] { return Checkmark(0).IsActivated(); }, 200));
  EXPECT_FALSE(Checkmark(1).IsActivated());
}
}  // namespace
