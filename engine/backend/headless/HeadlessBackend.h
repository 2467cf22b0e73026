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
  // Its frames take no real time; a server on the other end gets this much of it per frame while
  // requests are under way, so that time limits counted in frames are not reached before an
  // answer could come. It returns as soon as the network has something.
  double NetworkWaitSeconds() const override { return kNetworkWaitSeconds; }
  static constexpr double kNetworkWaitSeconds = 0.005;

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
