#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

class Backend;

// The pointer, touch and key state of the current frame, sampled at frame stage 2.
// Touches are listed in the order the fingers went down; a touch that ended stays listed, with
// phase Ended or Canceled, for the frame in which it ended. With no finger on the screen, a held
// left mouse button acts as touch 0; with fingers down, the mouse follows the first touch.
// Each finger, button and key changes at most once per frame: a press and release that arrive
// between the same two frames are seen as a press in one frame and a release in the next.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  // When false only the first finger is reported, until it lifts.
  static inline bool multiTouchEnabled = true;

  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);

  // Frame stage 2: the backend's events since the previous frame become this frame's state.
  static void Sample(Backend& backend);
  static void Apply(const std::vector<InputEvent>& events);
  static void Reset();
};
