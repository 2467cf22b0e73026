#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowsScenario.h"

using MenuWindowTest = WindowsScenario;

TEST_F(MenuWindowTest, ThePlayButtonTakesThePlayerFromTheMenuBackToTheSavedLevel) {
  StartAt(2);
  harness->PressEscape();
  harness->StepSeconds(0.5);
  PressLeave();
  harness->Step(2);
  MenuWindow* menu = WindowManager::GetMenuWindow();
  ASSERT_TRUE(IsCurrent(*menu));

  Button* play = menu->GetComponentInChildren<Button>();
  ASSERT_NE(play, nullptr);
  harness->Tap(play->gameObject());
  harness->Step(2);

  EXPECT_TRUE(IsCurrent(Window()));
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Controller().LevelIndex(), 2);
}
