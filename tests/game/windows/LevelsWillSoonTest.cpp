#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/LevelNumber.h"
#include "game/gameplay/TopMenu.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowsScenario.h"

namespace {
class LevelsWillSoonTest : public WindowsScenario {
 protected:
  // A player past both tutorials at that position of the level order, with every pack downloaded
  // on the way there; the game opens on the game window (the menu tutorial's start flag, which
  // would open the menu, is left unset).
  void StartPlayerAt(int position) {
    keysInCache = ServedContent::LevelKeys(21, 60);
    StartGame([position](UserRecord& user) {
      user.currentLevel = SafeInt(position);
      user.levelCompleteCount = SafeInt(position - 1);
      user.isTutorialComplete = true;
      user.isMenuTutorialComplete = true;
    });
  }

  // Wins the level in play by taps and presses the level-complete window's continue button.
  void WinAndContinue() {
    FindAllPairs();
    Button* continueButton = CompleteWindow().components.continueButton.get();
    ASSERT_TRUE(harness->StepUntil(
        [&] { return CompleteWindow().AreButtonsShown() && continueButton->interactable; }, 1000));
    // A player this far on gets the interstitial after the win: it is watched and closed first.
    if (ShownAd()) WatchAdToTheEnd();
    Press(continueButton);
  }

  // Presses the modal's continue and checks the replay it starts, reported as that number.
  void ContinueToReplay(int levelNumber) {
    const int position = Controller().LevelIndex();
    ASSERT_GE(position, 2);
    ASSERT_LE(position, 60);
    TapSoonContinue();
    ASSERT_NE(Controller().Level(), nullptr);
    EXPECT_EQ(Controller().State(), GameStates::InGame);
    EXPECT_EQ(Level().gameObject()->name,
              levelfile::LevelKey(GameSettings::Instance()->levelsOrder[position - 1]));
    EXPECT_EQ(Controller().LevelNumber(), levelNumber);
    EXPECT_FALSE(Window().IsSoonModalShown());
    EXPECT_TRUE(Window().levelUI->gameObject()->activeSelf());
    EXPECT_TRUE(Window().topMenu->pauseButton->gameObject()->activeSelf());
    EXPECT_TRUE(Window().botMenu->hintButton->gameObject()->activeSelf());
    // The plate shows the position replayed.
    EXPECT_EQ(Window().levelUI->levelNumber->label->text(), "Level " + std::to_string(position));
    ASSERT_TRUE(harness->StepUntil([&] { return Events("level_start").size() > starts_; }, 30));
    starts_ = Events("level_start").size();
    EXPECT_EQ(Events("level_start").back().parameters["level_number"], levelNumber);
    EXPECT_EQ(Events("level_start").back().parameters["level_id"], Controller().LevelID());
  }

  static std::vector<std::string> ModalTexts() {
    std::vector<std::string> texts;
    for (const Text* text : Window().levelsWillSoon->gameObject()->GetComponentsInChildren<Text>())
      texts.push_back(text->text());
    return texts;
  }

  size_t starts_ = 0;
};
}  // namespace

TEST_F(LevelsWillSoonTest, AfterTheLastLevelTheModalIsReachedByClicksAndOffersRandomReplays) {
  StartPlayerAt(60);
  ASSERT_NE(Controller().Level(), nullptr);
  starts_ = 1;
  WinAndContinue();

  ASSERT_TRUE(Window().IsSoonModalShown());
  EXPECT_TRUE(IsCurrent(Window()));
  EXPECT_EQ(Controller().Level(), nullptr);
  EXPECT_EQ(Controller().State(), GameStates::BeforeGame);
  EXPECT_EQ(User().currentLevel.GetValue(), 61);
  // Its texts come from the player's text table.
  EXPECT_EQ(
      ModalTexts(),
      (std::vector<std::string>{
          "New levels soon!",
          "New pictures are on their way! Until then, replay one of your levels.", "Continue"}));
  // The level's own controls make way for it; the way back to the menu stays.
  EXPECT_FALSE(Window().levelUI->gameObject()->activeSelf());
  EXPECT_FALSE(Window().topMenu->pauseButton->gameObject()->activeSelf());
  EXPECT_FALSE(Window().botMenu->hintButton->gameObject()->activeSelf());
  EXPECT_TRUE(Window().topMenu->backButton->gameObject()->activeInHierarchy());

  ContinueToReplay(61);
  WinAndContinue();
  EXPECT_EQ(User().recompletedLevelsCount, 1);
  EXPECT_EQ(User().currentLevel.GetValue(), 61);
  // The modal comes back with a new draw; the next replay counts on.
  ASSERT_TRUE(Window().IsSoonModalShown());
  ContinueToReplay(62);
}

TEST_F(LevelsWillSoonTest, TheBackButtonAndTheBackKeyOnTheModalAskToLeaveForTheMenu) {
  struct Case {
    const char* what;
    std::function<void()> back;
  };
  const Case cases[] = {
      {"the back button", [this] { Press(Window().topMenu->BackButton()); }},
      {"the back key", [this] { harness->PressEscape(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartPlayerAt(61);
    ASSERT_TRUE(Window().IsSoonModalShown());
    // Opened at the start, the window still leaves the pause button to the level.
    EXPECT_FALSE(Window().topMenu->pauseButton->gameObject()->activeSelf());
    harness->StepSeconds(0.5);

    // Staying brings the modal back, still offering its replay.
    c.back();
    ASSERT_TRUE(IsCurrent(Quit()));
    harness->StepSeconds(0.5);
    PressContinue();
    harness->StepSeconds(0.5);
    EXPECT_TRUE(IsCurrent(Window()));
    EXPECT_TRUE(Window().IsSoonModalShown());

    c.back();
    ASSERT_TRUE(IsCurrent(Quit()));
    harness->StepSeconds(0.5);
    PressLeave();
    harness->Step(2);
    MenuWindow* menu = WindowManager::GetMenuWindow();
    EXPECT_TRUE(IsCurrent(*menu));
    EXPECT_TRUE(Events("level_finish").empty());

    // The menu's play button brings the modal back.
    harness->Tap(menu->menuComponents.inGameButton->gameObject());
    harness->Step(2);
    EXPECT_TRUE(IsCurrent(Window()));
    EXPECT_TRUE(Window().IsSoonModalShown());
    harness.reset();
  }
}
