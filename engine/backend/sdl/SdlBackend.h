#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/CanvasView.h"
#include "engine/backend/sdl/FrameClock.h"
#include "engine/backend/sdl/PixelImage.h"
#include "engine/backend/sdl/SdlInput.h"

class FontChain;
class FontMeasurer;
class Painter;
class SdlAudioOutput;
class TextPainter;
class UiRenderer;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

// The window could not be opened (or SDL not started); the message says why and what to do.
class SdlBackendError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The desktop backend: a real window (540x960 portrait by default, resizable) in which the game's
// screen is scaled to fit, frames paced by Application::targetFrameRate, input from the mouse,
// fingers and keys, text drawn with the system's Noto fonts, sound through SDL_mixer, links
// opened by the desktop, and PNG screenshots. It can also draw offscreen, at the size the screen
// has when it starts: on the window system's renderer with the window hidden, or in software with
// no display at all (tests and benchmarks).
class SdlBackend : public Backend {
 public:
  struct Options {
    enum class Output { Window, HiddenWindow, Software };
    Output output = Output::Window;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Quillane";
    // Seconds each frame stands for, taken without waiting (tests, benchmarks); zero: real time,
    // paced by Application::targetFrameRate.
    double fixedFrameDelta = 0;
    bool audio = true;
    // Hand Application::OpenURL addresses to the desktop's browser.
    bool openUrls = true;
  };

  // Throws SdlBackendError; without a display the message names --headless.
  explicit SdlBackend(const Options& options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double NextFrameDelta() override;
  void BeginFrame() override;
  void PollInput(std::vector<InputEvent>& out) override;
  const TextMeasurer& textMeasurer() const override;
  void Render() override;
  bool QuitRequested() const override { return input_.quitRequested(); }
  // Loads finish when their work is done, and their pictures are decoded on the worker and
  // uploaded over the frames after, so that taking a level never holds up a frame.
  bool deterministic() const override { return false; }
  PictureDecoder pictureDecoder() const override;
  void UploadAhead(const std::vector<std::shared_ptr<Texture>>& textures) override;

  // The next frame drawn is kept in lastFrame(), and saved as a PNG when a file is given.
  void CaptureNextFrame(std::filesystem::path pngFile = {});
  const PixelImage& lastFrame() const { return lastFrame_; }

  // Pointer input as the desktop delivers it, at a screen point: queued as SDL events in window
  // units, it takes the same way as a real mouse.
  void InjectMouseMove(Vector2 screenPoint);
  void InjectMouseButton(Vector2 screenPoint, bool down);
  void InjectWheel(float notches);
  void InjectKey(Key key, bool down);
  // A finger of a touch screen; phase is TouchDown, TouchMove or TouchUp.
  void InjectFinger(int finger, Vector2 screenPoint, InputEvent::Kind phase);
  void InjectFocus(bool focused);
  // Asks the window to close, as its close button does.
  void InjectQuit();

  const std::string& rendererName() const { return rendererName_; }
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  const CanvasView& view() const { return view_; }
  FontChain& fonts() { return *fonts_; }
  TextPainter& textPainter();
  // Null when there is no audio device (or audio was not asked for).
  SdlAudioOutput* audio() { return audio_; }

 private:
  void OpenWindow();
  void OpenSoftware();
  void UpdateView();
  Vector2 ToWindow(Vector2 screenPoint) const;
  void SetBackground(bool background);

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;    // the software output
  SDL_Texture* offscreen_ = nullptr;  // the hidden window's output
  std::string rendererName_;
  int outputWidth_ = 0, outputHeight_ = 0;
  CanvasView view_;
  FrameClock clock_;
  SdlInput input_;
  std::unique_ptr<FontChain> fonts_;
  std::unique_ptr<FontMeasurer> measurer_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<UiRenderer> ui_;
  SdlAudioOutput* audio_ = nullptr;  // owned by AudioOutput once installed
  bool background_ = false;
  bool capture_ = false;
  std::filesystem::path capturePng_;
  PixelImage lastFrame_;
};
