/*
 * Checks that finding a pair takes two circles from the pool and hangs them on the level's two
 * pictures, and that a restart returns them. Circles are handed out in order, so the tests can
 * name the ones a find must use. The pool belongs to the window's UI and stays in use when the
 * level is replaced.
 */
#include "engine/core/GameObject.h"
#include "game/gameplay/FindCircle.h"
#include "game/gameplay/FindCirclesPool.h"
#include "game/gameplay/GameplayScenario.h"

namespace {
class FindCirclesPoolTest : public GameplayScenario {
 protected:
  static FindCirclesPool& Pool() { return *Window().levelUI->findCirclesPool; }
  static FindCircle& Circle(int i) { return *Pool().Pool()[static_cast<size_t>(i)]; }
  static void ExpectOn(const FindCircle& circle, const DifferenceTrigger* side,
                       const Transform* parent) {
    EXPECT_TRUE(circle.gameObject()->activeSelf());
    EXPECT_EQ(circle.transform()->parent(), parent);
    EXPECT_EQ(circle.index, side->Index());
    const Vector3 at = circle.transform()->position();
    EXPECT_NEAR(at.x, side->CenterPosition().x, 0.01f);
    EXPECT_NEAR(at.y, side->CenterPosition().y, 0.01f);
  }
};

TEST_F(FindCirclesPoolTest, AFoundPairGetsACircleOnEachPictureWhicheverSideWasTapped) {
  StartAt(2);
  ASSERT_EQ(static_cast<int>(Pool().Pool().size()), 2 * Level().totalDifferences);
  EXPECT_EQ(Circle(0).gameObject()->name, "Find Circle [0]");
  for (const auto& circle : Pool().Pool()) EXPECT_FALSE(circle->gameObject()->activeSelf());

  Tap(Up(0));
  ExpectOn(Circle(0), Up(0), Level().UpCirclesParent());
  ExpectOn(Circle(1), Down(0), Level().DownCirclesParent());
  EXPECT_EQ(Circle(0).transform()->localScale, Vector3::one());

  // The lower side is tapped this time, yet the upper picture still gets the first circle: pair 1
  // takes circle 2 above and circle 3 below.
  Tap(Down(1));
  ExpectOn(Circle(2), Up(1), Level().UpCirclesParent());
  ExpectOn(Circle(3), Down(1), Level().DownCirclesParent());
  EXPECT_FALSE(Circle(4).gameObject()->activeSelf());

  // A found side tapped again changes nothing but the replay.
  Tap(Up(0));
  EXPECT_EQ(Level().FoundedDifferences(), 2);
  EXPECT_FALSE(Circle(4).gameObject()->activeSelf());
}

TEST_F(FindCirclesPoolTest, TheCirclesGoBackToThePoolWhenTheLevelIsRestarted) {
  StartAt(2);
  Tap(Up(0));
  Controller().Restart();
  harness->StepUntil([] { return Controller().Level() != nullptr && Controller().IsInGame(); },
                     200);
  harness->Step();
  for (const auto& circle : Pool().Pool()) {
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    // The parent is checked as well as the active flag, because a hidden circle could still hang
    // under the old level's picture.
    EXPECT_EQ(circle->transform()->parent(), Pool().transform());
  }
  // A pair not found before the restart: circle 0 must be handed out first again and carry index
  // 3, not what it held for pair 0.
  Tap(Up(3));
  ExpectOn(Circle(0), Up(3), Level().UpCirclesParent());
}
}  // namespace
