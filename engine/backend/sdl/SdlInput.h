#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/CanvasView.h"
#include "engine/backend/sdl/WheelPinch.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

// Turns SDL's events into the engine's input and the window's state: the mouse (its left button
// is touch 0 to the engine), real fingers (numbered from 0 in the order they went down), a pinch
// from two fingers or from Ctrl+wheel, Escape or the platform's back button as the back key, and
// minimising, focus and closing. Positions become screen points through the view.
class SdlInput {
 public:
  // Window units (what mouse events count in) and output pixels (what the view maps) per axis.
  void SetMapping(int windowWidth, int windowHeight, int outputWidth, int outputHeight,
                  const CanvasView& view);
  void Feed(const SDL_Event& event);
  // This frame's events, oldest first.
  void Take(std::vector<InputEvent>& out);

  // The SDL key code that stands for an engine key.
  static int KeycodeFor(Key key);

  bool quitRequested() const { return quit_; }
  bool minimised() const { return minimised_; }
  // Minimised or without focus: the game is paused.
  bool inBackground() const { return minimised_ || !focused_ || backgrounded_; }
  // The window's size changed since the last call.
  bool TakeResized();

 private:
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalised(float x, float y) const;
  int FingerFor(int64_t touch, int64_t finger, bool add);
  void LetGo();
  void Push(InputEvent::Kind kind, int id, Vector2 position);

  struct HeldFinger {
    int64_t touch;
    int64_t finger;
    int id;
    Vector2 position;
  };

  float outputPerWindowX_ = 1, outputPerWindowY_ = 1;
  float outputWidth_ = 0, outputHeight_ = 0;
  CanvasView view_;
  std::vector<InputEvent> events_;
  std::vector<HeldFinger> fingers_;
  bool buttons_[3] = {false, false, false};
  Vector2 mouse_;
  bool controlHeld_[2] = {false, false};
  WheelPinch pinch_;
  bool quit_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool backgrounded_ = false;
  bool resized_ = false;
};
