/*
 * Plays levels to a win and inspects the level-complete window that follows: whether the upgrade
 * badge is visible together with the main-menu button that holds it, and whether the rays are
 * drawn at their sprite's own size.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameplayScenario.h"

namespace {
class CompleteLevelWindowTest : public GameplayScenario {
 protected:
  void Win() {
    FindAllPairs();
    ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 800));
  }
  static GameObject* Badge() { return CompleteWindow().components.upgradeNotification.get(); }
};
}  // namespace

TEST_F(CompleteLevelWindowTest, TheUpgradeBadgeIsSeenOnlyWithTheMenuButtonItCountsFor) {
  StartGame();
  Win();
  Button* menuButton = CompleteWindow().components.mainMenuButton.get();
  EXPECT_FALSE(menuButton->gameObject()->activeSelf()) << "no menu button after the first win";
  EXPECT_TRUE(Badge()->activeSelf()) << "the award buys a card";
  EXPECT_EQ(CompleteWindow().components.upgradeCountText->text(), "1");
  // The badge is active itself but sits under an inactive button, so activeSelf is true while
  // activeInHierarchy is false.
  EXPECT_FALSE(Badge()->activeInHierarchy()) << "the badge sits on the button, hidden with it";
  EXPECT_EQ(Badge()->transform()->parent(), menuButton->transform());

  // One level already completed makes this the second win, after which the button and its badge
  // both show.
  StartGame([](UserRecord& user) {
    user.levelCompleteCount = SafeInt(1);
    user.currentLevel = SafeInt(2);
    user.isMenuTutorialComplete = true;
  });
  Win();
  EXPECT_TRUE(CompleteWindow().components.mainMenuButton->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Badge()->activeInHierarchy());
}

TEST_F(CompleteLevelWindowTest, TheRaysBehindTheBigStarAreDrawnAtTheSizeTheyAreShown) {
  StartGame();
  Win();
  Image* flares = CompleteWindow().components.flares.get();
  ASSERT_NE(flares, nullptr);
  ASSERT_TRUE(flares->sprite());
  EXPECT_EQ(flares->sprite()->name, "flares");
  // Equal sizes mean the sprite is neither stretched nor shrunk by its rectangle.
  EXPECT_EQ(flares->rectTransform()->rect().size(), flares->sprite()->size());
}
