#pragma once
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/ui/GlyphWidthModel.h"

// What a platform supplies to the engine each frame. The headless backend makes it deterministic
// for tests, CI and autoplay; the SDL backend runs a real window.
class Backend {
 public:
  virtual ~Backend() = default;
  // Unscaled seconds that this frame stands for.
  virtual double NextFrameDelta() = 0;
  // Start of a frame: window events, pause and resume, screen size changes (to Screen).
  virtual void BeginFrame() {}
  // Appends the input events that arrived since the previous frame, oldest first.
  virtual void PollInput(std::vector<InputEvent>& /*out*/) {}
  // Measures text as this backend draws it; the default is the font-free glyph model.
  virtual const TextMeasurer& textMeasurer() const { return GlyphWidthModel::Shared(); }
  // Draws the frame (stage 5, after layout).
  virtual void Render() {}
  virtual bool QuitRequested() const { return false; }
  // Real seconds a frame may wait for the network while requests are under way. A paced frame
  // never waits; frames that take no real time let the network run this long each.
  virtual double NetworkWaitSeconds() const { return 0; }
};
