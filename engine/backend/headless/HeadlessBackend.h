#pragma once
#include "engine/backend/Backend.h"

// No window, no pixels: a fixed frame step that the caller sets.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameDelta = 1.0 / 60.0) : frameDelta_(frameDelta) {}
  double NextFrameDelta() override { return frameDelta_; }
  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
  double FrameDelta() const { return frameDelta_; }

 private:
  double frameDelta_;
};
