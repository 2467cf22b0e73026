#pragma once
#include "game/windows/BaseWindow.h"

// The main menu. Its play and settings buttons and the meta layer are not built yet.
class MenuWindow : public BaseWindow {};
