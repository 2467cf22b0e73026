// A placeholder typo in a translation ("{1}" where "{0}" is meant) is outside input: it is logged
// and shown as it stands, and the windows that show it go on to their buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/gameplay/LevelNumber.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/WindowsScenario.h"

namespace {
// Puts a spoiled copy of the English text table in place before the game starts. Both tests rely
// on this order: assetsFirst is set here, and StartAt is called in the test bodies.
class TableTextTypoTest : public WindowsScenario {
 protected:
  void SetUp() override {
    std::ifstream in(TestPaths::Assets() / "Resources" / "Localization" / "text_EN.json");
    nlohmann::json table = nlohmann::json::parse(in);
    // Rows are taken by reference, so the two assignments alter the parsed table itself and the
    // other rows are written back with their values unchanged.
    for (auto& row : table) {
      if (row["id"] == "level_number_small") row["text"] = "Level {1}";
      if (row["id"] == "get_live") row["text"] = "+{1} life";
    }
    assetsFirst = TestPaths::FreshDir("typo-texts");
    // An ofstream does not create missing folders, so Localization has to exist before the file is
    // opened.
    std::filesystem::create_directories(assetsFirst / "Localization");
    // The stream is a temporary that closes at the end of this statement, so the table is complete
    // on disk before a test starts the game.
    std::ofstream(assetsFirst / "Localization" / "text_EN.json") << table.dump();
  }
};

TEST_F(TableTextTypoTest, TheLevelCompleteWindowShowsTheTextAsItStandsAndItsButtonsCome) {
  StartAt(2);
  EXPECT_EQ(Window().levelUI->levelNumber->label->text(), "Level {1}");
  FindAllPairs();
  CompleteLevelWindow& complete = CompleteWindow();
  ASSERT_TRUE(harness->StepUntil([&] { return complete.gameObject()->activeInHierarchy(); }, 400));
  EXPECT_EQ(complete.components.tmpLevelCompleted1->text(), "Level {1}");
  ASSERT_TRUE(harness->StepUntil([&] { return complete.AreButtonsShown(); }, 600))
      << "the window's routine goes on past the text";
  EXPECT_TRUE(harness->LoggedError(
      "CompleteLevelWindow: cannot format the text of \"level_number_small\" (Level {1})"));
  Button* next = complete.components.continueButton.get();
  // Being shown and taking presses are awaited separately, since a tap sent while the button is
  // not interactable would be lost.
  ASSERT_TRUE(harness->StepUntil([&] { return next->interactable; }, 200));
  harness->Tap(next->gameObject());
  ASSERT_TRUE(
      harness->StepUntil([] { return Controller().IsInGame() && Controller().Level(); }, 200));
  EXPECT_EQ(Controller().LevelIndex(), 3) << "the player goes on";
}

TEST_F(TableTextTypoTest, TheTimesUpWindowShowsTheTextAsItStandsAndRestartStillWorks) {
  StartAt(2);
  LoseAllLives();
  EXPECT_EQ(TimesUp().tmpGetSeconds->text(), "+{1} life");
  EXPECT_TRUE(harness->LoggedError("TimesUpWindow: cannot format the text of \"get_live\""));
  ASSERT_TRUE(harness->StepUntil([] { return TimesUp().restartBtn->interactable; }, 400));
  PressRestart();
  EXPECT_TRUE(IsCurrent(Window()));
  // LoseAllLives brought the count down to 0, so 3 shows that the restart gave the full set back.
  EXPECT_EQ(LivesLeft(), 3);
}
}  // namespace
