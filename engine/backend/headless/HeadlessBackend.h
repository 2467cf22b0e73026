#pragma once
#include <vector>

#include "engine/backend/Backend.h"

// No window, no pixels: a fixed frame step that the caller sets, input that the caller scripts,
// and the glyph-width model for text.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameDelta = 1.0 / 60.0) : frameDelta_(frameDelta) {}
  double NextFrameDelta() override { return frameDelta_; }
  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
  double FrameDelta() const { return frameDelta_; }

  // Scripted input: delivered at the start of the next frame, in the order queued.
  void Queue(const InputEvent& event) { queued_.push_back(event); }
  void PollInput(std::vector<InputEvent>& out) override {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
  }

 private:
  double frameDelta_;
  std::vector<InputEvent> queued_;
};
