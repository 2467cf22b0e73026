#pragma once
#include "game/windows/BaseWindow.h"

// The rate-us offer. Its stars and buttons are not built yet.
class RateUsWindow : public BaseWindow {};
