/*
 * Tests the quit dialog that the back key opens over a running level, and its two ways out.
 * Continue first shrinks the dialog and only then hands the level back, while leaving ends the
 * level and shows the menu. During the shrink the dialog is still current, so the tests step 0.5
 * seconds where an animation has to end before the next check.
 */
#include "game/windows/MenuWindow.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/WindowsScenario.h"

namespace {
class QuitWindowTest : public WindowsScenario {
 protected:
  void AskToQuit() {
    harness->PressEscape();
    ASSERT_TRUE(IsCurrent(Quit()));
  }
};

TEST_F(QuitWindowTest, EscapeAsksToQuitOverThePausedLevel) {
  StartAt(2);
  std::vector<bool> activity;
  // Declared after `activity`, so it is destroyed first and the callback cannot write to a vector
  // that is gone.
  ScopedConnection c =
      QuitWindow::onQuitWindowActivity.Subscribe([&](bool on) { activity.push_back(on); });
  AskToQuit();

  EXPECT_FALSE(Level().Timer()->IsRunning());
  EXPECT_TRUE(Window().gameObject()->activeSelf());
  EXPECT_EQ(activity, std::vector<bool>{true});
  // A second press over the question asks nothing more.
  harness->PressEscape();
  EXPECT_TRUE(IsCurrent(Quit()));
}

TEST_F(QuitWindowTest, ContinueShrinksTheDialogAwayThenResumesTheLevel) {
  StartAt(2);
  AskToQuit();
  harness->StepSeconds(0.5);
  PressContinue();
  EXPECT_TRUE(IsCurrent(Quit()));

  harness->StepSeconds(0.5);
  EXPECT_TRUE(IsCurrent(Window()));
  EXPECT_FALSE(Quit().gameObject()->activeSelf());
  EXPECT_TRUE(Level().Timer()->IsRunning());

  // Asked again, the dialog comes back at full size.
  AskToQuit();
  harness->StepSeconds(0.5);
  // The last close left the content shrunk, so opening has to set its scale back to 1.
  EXPECT_FLOAT_EQ(Quit().content->transform()->localScale.x, 1);
}

TEST_F(QuitWindowTest, LeavePressedDuringContinuesShrinkIsIgnored) {
  StartAt(2);
  AskToQuit();
  harness->StepSeconds(0.5);
  PressContinue();
  PressLeave();
  harness->StepSeconds(0.5);

  EXPECT_TRUE(IsCurrent(Window())) << "still in the level";
  EXPECT_NE(Controller().Level(), nullptr);
  EXPECT_TRUE(Level().Timer()->IsRunning());
  // A leave that got through would have sent level_finish, as the leaving test shows.
  EXPECT_TRUE(Events("level_finish").empty());

  // No shrink is left over to close the next question.
  AskToQuit();
  harness->StepSeconds(0.5);
  EXPECT_TRUE(IsCurrent(Quit()));
  EXPECT_FLOAT_EQ(Quit().content->transform()->localScale.x, 1);
}

TEST_F(QuitWindowTest, LeavingGoesToTheMenuAndReportsTheLevelAsLeft) {
  StartAt(2);
  AskToQuit();
  harness->StepSeconds(0.5);
  PressLeave();
  harness->Step(2);

  EXPECT_TRUE(IsCurrent(*WindowManager::GetMenuWindow()));
  EXPECT_FALSE(Window().gameObject()->activeSelf());
  EXPECT_FALSE(Quit().gameObject()->activeSelf());
  EXPECT_EQ(Controller().Level(), nullptr);
  EXPECT_EQ(Events("level_finish").back().parameters["result"], "leave");
  // Outside a level the back key asks nothing.
  harness->PressEscape();
  EXPECT_TRUE(IsCurrent(*WindowManager::GetMenuWindow()));
}

TEST_F(QuitWindowTest, TapsUnderTheOpenDialogDoNotReachTheLevel) {
  StartAt(2);
  AskToQuit();
  harness->StepSeconds(0.5);
  Tap(Up(0));
  harness->Tap(MissPoint());
  harness->Step(2);

  // Either tap would change a count if it reached the level: a difference found or a life spent.
  EXPECT_EQ(Level().FoundedDifferences(), 0);
  EXPECT_EQ(Controller().SpentLifes(), 0);
}
}  // namespace
