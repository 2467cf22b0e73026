#pragma once
#include "game/windows/BaseWindow.h"

// Opened over the level when the last life is lost. Its extra-life and restart buttons are not
// built yet.
class TimesUpWindow : public BaseWindow {};
