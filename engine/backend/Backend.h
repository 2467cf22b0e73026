#pragma once

// What a platform supplies to the engine each frame. The headless backend makes it deterministic
// for tests, CI and autoplay; the SDL backend runs a real window.
class Backend {
 public:
  virtual ~Backend() = default;
  // Unscaled seconds that this frame stands for.
  virtual double NextFrameDelta() = 0;
  // Start of a frame: window events, input sampling, pause and resume.
  virtual void BeginFrame() {}
  // Draws the frame (stage 5, after layout).
  virtual void Render() {}
  virtual bool QuitRequested() const { return false; }
};
