/*
 * Turns wheel notches into touch events for two level fingers, appended to the caller's list. The
 * centre is fixed by the first turn and kept until release, so later pointer positions are
 * ignored.
 */
#include "engine/backend/sdl/WheelPinch.h"

#include <algorithm>
#include <cmath>

void WheelPinch::Place(InputEvent::Kind kind, std::vector<InputEvent>& out) const {
  for (int finger = 0; finger < 2; ++finger) {
    InputEvent e;
    e.kind = kind;
    e.id = finger;
    e.position = center_ + Vector2(finger == 0 ? -spread_ / 2 : spread_ / 2, 0);
    out.push_back(e);
  }
}

void WheelPinch::Turn(Vector2 at, float notches, std::vector<InputEvent>& out) {
  if (!active_) {
    active_ = true;
    center_ = at;
    spread_ = kStartSpread;
    Place(InputEvent::Kind::TouchDown, out);
  }
  restingFrames_ = 0;
  // Two notches from 240 give 240 * 1.12^2, about 301 pixels; negative notches shrink it.
  spread_ = std::clamp(spread_ * std::pow(kNotchFactor, notches), kMinSpread, kMaxSpread);
  Place(InputEvent::Kind::TouchMove, out);
}

void WheelPinch::EndFrame(std::vector<InputEvent>& out) {
  if (active_ && ++restingFrames_ >= kRestFrames) Release(out);
}

void WheelPinch::Release(std::vector<InputEvent>& out) {
  if (!active_) return;
  Place(InputEvent::Kind::TouchUp, out);
  active_ = false;
}
