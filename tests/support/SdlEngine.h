#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "support/TestPaths.h"

// The engine running on the SDL backend, with a fresh data folder and the real resource roots,
// as the headless harness runs it on the headless backend.
class SdlEngine {
 public:
  static SdlBackend::Options Offscreen() {
    SdlBackend::Options options;
    options.output = SdlBackend::Options::Output::Software;
    options.fixedFrameDelta = 1.0 / 60.0;
    options.audio = false;
    options.openUrls = false;
    return options;
  }

  explicit SdlEngine(const SdlBackend::Options& options,
                     std::vector<std::filesystem::path> roots = DefaultRoots());
  ~SdlEngine();
  SdlEngine(const SdlEngine&) = delete;
  SdlEngine& operator=(const SdlEngine&) = delete;

  static std::vector<std::filesystem::path> DefaultRoots() {
    return {TestPaths::Assets() / "Resources", TestPaths::Generated() / "Resources"};
  }

  SdlBackend& backend() { return *backend_; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Step();
  }
  // A left click through the window, as the desktop delivers one: press and release a frame apart.
  void Click(Vector2 at) {
    backend_->InjectMouseMove(at);
    backend_->InjectMouseButton(at, true);
    Step();
    backend_->InjectMouseButton(at, false);
    Step();
  }
  // Saves the next frame as a test artifact and fails the test if it came out blank.
  void Shoot(const std::filesystem::path& file) {
    const PixelImage& frame = Capture(file);
    EXPECT_FALSE(frame.IsBlank()) << file.filename() << " is blank";
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    std::cout << "Screenshot: " << file.string() << " (" << frame.width << "x" << frame.height
              << ", " << backend_->rendererName() << ")\n";
  }
  // Draws one frame and gives its pixels.
  const PixelImage& Capture(const std::filesystem::path& png = {}) {
    backend_->CaptureNextFrame(png);
    Step();
    return backend_->lastFrame();
  }

 private:
  SdlBackend* backend_;
};
