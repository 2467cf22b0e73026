#pragma once
#include "engine/core/Component.h"

// The root of the game's tap regions. It carries nothing itself; the triggers derive from it.
class BaseControl : public Component {};
