/*
 * Opens a desktop window, gives it to the engine and steps the game until a quit request or the
 * frame limit.
 */
#include "app/WindowPlay.h"

#include <cstdio>
#include <memory>

#include "app/GameStart.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"

int PlayInWindow(int frames, const std::filesystem::path& screenshot) {
  std::unique_ptr<SdlBackend> backend;
  try {
    backend = std::make_unique<SdlBackend>(SdlBackend::Options{});
  } catch (const SdlBackendError& error) {
    std::fprintf(stderr, "quillane: %s\n", error.what());
    return 1;
  }
  // Taken before the move empties backend; the loop still needs the window.
  SdlBackend& window = *backend;
  Engine::Start(std::move(backend));
  StartGame();
  for (int frame = 0; !window.QuitRequested() && (frames <= 0 || frame < frames); ++frame) {
    // Requested before the step that draws the last frame.
    if (frame == frames - 1 && !screenshot.empty()) window.CaptureNextFrame(screenshot);
    Engine::Step();
  }
  Engine::Shutdown();
  return 0;
}
