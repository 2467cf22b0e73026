/*
 * Plays one long scenario on simulated frames: a start from the loader scene, the first win, the
 * continue to level two, and a second start that has to find the saved progress. The fixture keeps
 * one data folder for the whole test while StartTheGame replaces the harness, so the disk is what
 * links the two starts. Waiting goes through StepUntil with a limit, so an event that does not
 * come fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/TutorialGuide.h"
#include "engine/core/SceneManager.h"
#include "engine/harness/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/meta/StarCounter.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/BuildScenes.h"
#include "game/startup/GameLoader.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/LevelCompletedImageLoader.h"
#include "game/windows/WindowManager.h"
#include "support/ConsentAnswers.h"
#include "support/ShippedConfiguration.h"
#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;

// The player's fingers on the harness.
class HarnessHands : public PlayerHands {
 public:
  // Holds a reference, not ownership: a HarnessHands must not be used once StartTheGame has
  // replaced the harness it was given.
  explicit HarnessHands(Harness& harness) : harness_(harness) {}
  void Tap(Vector2 at) override { harness_.Tap(at); }
  void Pinch(Vector2 centre) override { harness_.Pinch(centre, 200, 700, 12); }
  void Wait() override { harness_.Step(); }

 private:
  Harness& harness_;
};

// The game as the app starts it, from its loader scene, played through its first win and
// started again on the same device.
class MainRoadTest : public ::testing::Test {
 protected:
  void SetUp() override { dataFolder = TestPaths::FreshDir("main-road"); }
  void TearDown() override { harness.reset(); }

  // A whole start of the game, up to the first level in play.
  void StartTheGame() {
    // The old game is destroyed before the new one is built. Left to the assignment below, the new
    // harness would be constructed while the old one still lived.
    harness.reset();
    Harness::Options options;
    options.dataFolder = dataFolder;
    options.resourceRoots = {TestPaths::Assets() / "Resources",
                             TestPaths::Generated() / "Resources"};
    // A power of two is held exactly in a double, so adding up frames brings no rounding: 64 of
    // them make exactly one second.
    options.frameDelta = 1.0 / 64.0;
    // As the game ships, on a device with a language set.
    options.configuration = ShippedConfiguration::Values();
    // Set after the shipped values, whose assignment would overwrite it. The test's texts, such as
    // "Level 1", need English.
    options.configuration["device"]["culture"] = "en-US";
    harness = std::make_unique<Harness>(options);
    BuildScenes::Register();
    GameLoader::OnBeforeSceneLoadRuntimeMethod();
    harness->Step();
    // A fatal assertion here leaves only StartTheGame, not the test that called it.
    ASSERT_EQ(SceneManager::GetActiveScene().name(), BuildScenes::LoaderSceneName);
    // A first start asks for consent; the player accepts, as a player does, by tapping.
    ASSERT_TRUE(ConsentAnswers::StepUntil(
        *harness,
        [] { return SceneManager::GetActiveScene().name() == BuildScenes::GameSceneName; }, 240))
        << "the game scene never came";
    ASSERT_TRUE(harness->StepUntil([] { return LevelInPlay(); }, 120)) << "no level came up";
  }

  static bool LevelInPlay() {
    auto* controller = GameController::Instance();
    return controller && controller->IsInGame() && controller->Level();
  }
  static CompleteLevelWindow& Complete() {
    return *WindowManager::GetWindowInstance<CompleteLevelWindow>();
  }
  // The shipped content and settings hold together: a start and a level log no error.
  void ExpectNoErrorLogged() const {
    // The log belongs to the current harness, so the check has to run before the next StartTheGame
    // discards it.
    for (const LogEntry& line : harness->Log()) {
      EXPECT_NE(line.type, LogType::Error) << line.message;
    }
  }
  static int Stars() { return UserDBManager::user->Current().starsCount.GetValue(); }
  static int Award() { return GameSettings::Instance()->gameParametres.startsAfterLvl; }

  fs::path dataFolder;
  std::unique_ptr<Harness> harness;
};
}  // namespace

TEST_F(MainRoadTest, FirstWinAwardsStarsContinuesToLevelTwoAndARestartResumesThere) {
  StartTheGame();
  EXPECT_TRUE(fs::exists(dataFolder / "user.db"));
  GameController* controller = GameController::Instance();
  ASSERT_EQ(controller->LevelIndex(), 1);
  ASSERT_EQ(Stars(), 0);
  // With an award of zero the later comparisons of Stars() and Award() would pass without any star
  // being given.
  ASSERT_GT(Award(), 0);

  // A new player is led through the first level's tutorial, then finds the rest alone.
  ASSERT_TRUE(TutorialGuide::IsRunning());
  HarnessHands hands(*harness);
  ASSERT_TRUE(TutorialGuide::Follow(hands, 5000)) << "the tutorial did not end";
  EXPECT_TRUE(UserDBManager::user->Current().isTutorialComplete);
  DifferencesLevel* level = controller->Level();
  // Copied while the level is in play, for the comparison with the window's picture after the win.
  const int pairs = level->totalDifferences;
  for (const auto& trigger : level->components.upTriggers) {
    // Triggers already found in the tutorial are skipped; tapping the others finishes the level.
    if (!trigger->Triggered()) harness->Tap(trigger->gameObject());
  }

  CompleteLevelWindow& window = Complete();
  ASSERT_TRUE(harness->StepUntil([&] { return window.gameObject()->activeInHierarchy(); }, 400));
  EXPECT_EQ(Stars(), Award()) << "the window awards its stars as it opens";
  EXPECT_EQ(window.components.tmpLevelCompleted1->text(), "Level 1");
  EXPECT_EQ(window.components.tmpLevelCompleted2->text(), "Completed!");
  EXPECT_EQ(window.levelCompletedImageLoader->DifferencesCount(), pairs);

  StarCounter* counter = window.components.starCounter.get();
  // The record has the award already when the window opens, but the counter's text reaches it
  // later, so it gets a wait of its own.
  ASSERT_TRUE(harness->StepUntil(
      [&] { return counter->starsCountText->text() == std::to_string(Award()); }, 400))
      << "the star lands in the counter";
  ASSERT_TRUE(harness->StepUntil([&] { return window.AreButtonsShown(); }, 600));
  EXPECT_FALSE(window.components.mainMenuButton->gameObject()->activeSelf())
      << "no main-menu button after the first win";

  Button* continueButton = window.components.continueButton.get();
  EXPECT_FALSE(continueButton->interactable) << "continue waits its delay";
  harness->Tap(continueButton->gameObject());
  EXPECT_TRUE(window.gameObject()->activeInHierarchy()) << "a tap before the delay does nothing";
  ASSERT_TRUE(harness->StepUntil([&] { return continueButton->interactable; }, 200));
  harness->Tap(continueButton->gameObject());
  ASSERT_TRUE(harness->StepUntil([] { return LevelInPlay(); }, 200));
  EXPECT_EQ(GameController::Instance()->LevelIndex(), 2);
  EXPECT_FALSE(Complete().gameObject()->activeInHierarchy());
  ExpectNoErrorLogged();

  // From here `controller`, `level`, `window` and `hands` refer to the game of the first start and
  // must not be used.
  StartTheGame();
  EXPECT_EQ(GameController::Instance()->LevelIndex(), 2) << "a restart resumes at level 2";
  EXPECT_FALSE(TutorialGuide::IsRunning());
  EXPECT_EQ(Stars(), Award()) << "the stars are kept";
  ExpectNoErrorLogged();
}
