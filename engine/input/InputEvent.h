#pragma once
#include "engine/core/Vector.h"
#include "engine/input/Key.h"

// What a backend reports between two frames, in the order it happened. Positions are screen
// pixels from the lower-left corner (a backend whose platform counts from the top flips them).
struct InputEvent {
  enum class Kind {
    TouchDown,    // id = finger
    TouchMove,    // id = finger
    TouchUp,      // id = finger
    TouchCancel,  // id = finger
    MouseMove,
    MouseDown,  // id = button (0 left, 1 right, 2 middle)
    MouseUp,    // id = button
    Scroll,     // position = wheel delta
    KeyDown,
    KeyUp,
  };
  Kind kind = Kind::TouchDown;
  int id = 0;
  Vector2 position;
  Key key = Key::Escape;
};
