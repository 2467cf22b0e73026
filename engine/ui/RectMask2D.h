#pragma once
#include "engine/core/Component.h"

// Clips its children to its rectangle, for drawing and for presses alike.
class RectMask2D : public Component {};
