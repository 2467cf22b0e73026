#pragma once

// Where the area-complete popup stands on its way from the closed chest to the rebuilt area.
enum class CompletePopupState {
  Init = 0,
  ClickToOpen = 1,
  ClickToContinue = 2,
  ClickToSkip = 3,
  ClickToFinish = 4,
  Complete = 5
};
