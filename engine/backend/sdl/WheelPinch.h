#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

// Ctrl+wheel as a two-finger pinch about the pointer, for a desktop without a touch screen: the
// first turn puts fingers 0 and 1 down either side of the pointer, each notch moves them apart
// (away from the user: zoom in) or together, and they lift when Ctrl is released or the wheel
// rests for a few frames.
class WheelPinch {
 public:
  static constexpr float kStartSpread = 240;  // screen pixels between the fingers
  static constexpr float kNotchFactor = 1.12f;
  static constexpr float kMinSpread = 24;
  static constexpr float kMaxSpread = 4000;
  static constexpr int kRestFrames = 12;

  void Turn(Vector2 at, float notches, std::vector<InputEvent>& out);
  // Once a frame, after that frame's events.
  void EndFrame(std::vector<InputEvent>& out);
  void Release(std::vector<InputEvent>& out);
  bool active() const { return active_; }

 private:
  void Place(InputEvent::Kind kind, std::vector<InputEvent>& out) const;

  bool active_ = false;
  Vector2 center_;
  float spread_ = kStartSpread;
  int restingFrames_ = 0;
};
