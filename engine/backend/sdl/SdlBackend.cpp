/*
 * Sets up SDL, a renderer and the text, drawing and sound helpers, then runs each frame over them.
 * The constructor picks a window, a hidden window with a target texture, or a memory surface, and
 * UpdateView fits the game's screen into whichever it made. In a frame, BeginFrame feeds SDL's
 * queue to the input object and refreshes the view, PollInput hands the events over, and Render
 * draws through the same view. The Inject functions turn screen points back through that view and
 * queue SDL events, so they are heard at the next BeginFrame. Setup failures end in Fail, which
 * throws.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/FontMeasurer.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/PictureDecoder.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/UiRenderer.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/ui/Screen.h"

namespace {
void OpenWithDesktop(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Debug::LogWarning("Cannot open '" + url + "': " + SDL_GetError());
  }
}

// Used while the constructor is still running: when it throws, the destructor does not run, so SDL
// is shut down here first.
[[noreturn]] void Fail(const std::string& what) {
  // Copied before SDL_Quit, because SDL_GetError returns a pointer into SDL's own buffer. An empty
  // reason leaves the message without a colon.
  const std::string reason = SDL_GetError();
  SDL_Quit();
  throw SdlBackendError(what + (reason.empty() ? "" : ": " + reason));
}

// Blocks this big and bigger (decoded pictures, texture conversions) are mapped on their own.
constexpr int kMapPicturesFrom = 256 * 1024;
}  // namespace

// The order matters: hints come before what reads them, the renderer before the painter, the fonts
// before the measurer and the UI renderer that refer to them, and the view last, since it needs
// the output's size.
SdlBackend::SdlBackend(const Options& options) : options_(options) {
  // A decoded picture is freed as soon as its texture is made. Left to itself the allocator
  // raises its threshold for mapping big blocks after the first one is freed, and keeps every
  // later picture's pixels in its heap; a fixed threshold hands them back to the system.
  mallopt(M_MMAP_THRESHOLD, kMapPicturesFrom);
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Fingers are reported as fingers, and the mouse only as the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // With this hint Android's back button arrives as a key event, SDLK_AC_BACK, which the input
  // code maps to Escape, instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Only events are started here. OpenWindow adds the video subsystem itself, so the software
  // output needs no display.
  if (SDL_Init(SDL_INIT_EVENTS) != 0) Fail("Cannot start SDL");
  if (options.output == Options::Output::Software) {
    OpenSoftware();
  } else {
    OpenWindow();
  }
  if (TTF_Init() != 0) Fail("Cannot start SDL_ttf");
  // IMG_Init returns the set of formats that are ready, so the PNG bit is what tells success.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Fail("Cannot start SDL_image for PNG");
  fonts_ = std::make_unique<FontChain>(FontChain::DefaultFamilies(Application::systemLanguage()),
                                       FontChain::DefaultFolders());
  measurer_ = std::make_unique<FontMeasurer>(*fonts_);
  painter_ = std::make_unique<Painter>(renderer_);
  ui_ = std::make_unique<UiRenderer>(*painter_, *fonts_);
  if (options.audio) {
    // With no device audio_ stays null, and the later uses of it check for that. The plain pointer
    // is taken before ownership moves to AudioOutput.
    if (auto audio = SdlAudioOutput::Open()) {
      audio_ = audio.get();
      AudioOutput::Install(std::move(audio));
    }
  }
  if (options.openUrls) Application::SetUrlOpener(&OpenWithDesktop);
  UpdateView();
}

// Takes things down in reverse of their making: the UI renderer before the painter and fonts it
// refers to, the fonts before TTF_Quit, and the textures before the renderer, which in turn goes
// before the surface or window it draws on.
SdlBackend::~SdlBackend() {
  if (options_.openUrls) Application::SetUrlOpener(nullptr);
  // Another output may have been installed since; it is left in place, and only this backend's own
  // is removed.
  if (audio_ && &AudioOutput::Current() == audio_) AudioOutput::Install(nullptr);
  ui_.reset();
  painter_.reset();
  measurer_.reset();
  fonts_.reset();
  if (offscreen_) SDL_DestroyTexture(offscreen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

// Opens the window for both the visible and the hidden output. A visible one must reach a real
// display or fail with advice, while a hidden one may run on a driver that shows nothing.
void SdlBackend::OpenWindow() {
  const bool hidden = options_.output == Options::Output::HiddenWindow;
  const auto unset = [](const char* name) {
    const char* value = SDL_getenv(name);
    return !value || !*value;
  };
  // An empty variable counts as unset. SDL_VIDEODRIVER counts as a display because it names a
  // driver outright.
  const bool noDisplay = unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER");
  const char* kNoDisplay =
      "There is no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set); "
      "run with --headless for the autoplay without a window";
  if (noDisplay && !hidden) {
    // Clears any older SDL error, so that Fail does not append an unrelated reason to this
    // message.
    SDL_ClearError();
    Fail(kNoDisplay);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail("Cannot open the game window (run with --headless for the autoplay without a window)");
  }
  // Where no display answers, SDL falls back to windows nobody sees: only a hidden window may.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A driver asked for by name is accepted: with SDL_VIDEODRIVER=dummy the visible window goes
  // ahead.
  if ((driver == "offscreen" || driver == "dummy") && !hidden && unset("SDL_VIDEODRIVER")) {
    SDL_ClearError();
    Fail(kNoDisplay);
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.windowWidth, options_.windowHeight, flags);
  if (!window_) Fail("Cannot open the game window (run with --headless for the autoplay)");
  SDL_SetWindowMinimumSize(window_, 180, 320);
  // Only a visible window waits for the display's refresh; a hidden one would be slowed by it for
  // nothing.
  renderer_ = SDL_CreateRenderer(window_, -1,
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                     (hidden ? 0 : SDL_RENDERER_PRESENTVSYNC));
  // No accelerated renderer (or none with render targets): SDL's own software renderer.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) Fail("Cannot create a renderer for the game window");
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  rendererName_ = info.name;
  // A hidden window is drawn into a texture of the screen's size at this moment, so the window's
  // own size does not affect the picture.
  if (hidden) {
    offscreen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   Screen::width(), Screen::height());
    if (!offscreen_) Fail("Cannot create the offscreen render target");
  }
}

void SdlBackend::OpenSoftware() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) Fail("Cannot create the offscreen surface");
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Fail("Cannot create the software renderer");
  rendererName_ = "software";
}

// Recomputes the output size, the view and the input mapping together; they must agree, or pointer
// events would land away from what is drawn.
void SdlBackend::UpdateView() {
  // Offscreen the output keeps the size it was made with; a screen of another size fits into it.
  if (offscreen_) {
    SDL_QueryTexture(offscreen_, nullptr, nullptr, &outputWidth_, &outputHeight_);
  } else if (surface_) {
    outputWidth_ = surface_->w;
    outputHeight_ = surface_->h;
  } else {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  }
  view_ = CanvasView::Fit(outputWidth_, outputHeight_, Screen::width(), Screen::height());
  // On a high-density display the window's units and the output's pixels differ: a 540x960 window
  // may have a 1080x1920 output. Offscreen the two are taken as equal, so the mapping's factor is
  // 1.
  int windowWidth = outputWidth_, windowHeight = outputHeight_;
  if (window_ && !offscreen_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  input_.SetMapping(windowWidth, windowHeight, outputWidth_, outputHeight_, view_);
}

// Acts on changes only, so it can be called every frame, and again on each pass of the minimised
// loop.
void SdlBackend::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  if (audio_) audio_->SetDevicePaused(background);
  Engine::SetInBackground(background);
}

double SdlBackend::NextFrameDelta() {
  // A fixed delta skips the clock altogether, so nothing waits and each frame stands for the same
  // time.
  if (options_.fixedFrameDelta > 0) return options_.fixedFrameDelta;
  return clock_.Tick(Application::targetFrameRate);
}

// Events are read first, because they decide whether the game is in the background and whether the
// view is out of date.
void SdlBackend::BeginFrame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) input_.Feed(event);
  // Minimised, the game waits for the window to come back without spending a frame.
  while (input_.minimised() && !input_.quitRequested()) {
    // Set before the wait, so the sound is already silent while SDL_WaitEvent blocks. A request to
    // quit also ends the loop, even if the window stays minimised.
    SetBackground(true);
    if (SDL_WaitEvent(&event)) input_.Feed(event);
  }
  // A restored window may still lack focus, so the state is taken from the input afresh and not
  // simply cleared.
  SetBackground(input_.inBackground());
  // The game's screen size is the game's to set; the view follows the window and the screen.
  if (input_.TakeResized() || view_.screenWidth != static_cast<float>(Screen::width()) ||
      view_.screenHeight != static_cast<float>(Screen::height())) {
    UpdateView();
  }
  if (audio_) audio_->Update();
}

void SdlBackend::PollInput(std::vector<InputEvent>& out) { input_.Take(out); }

const TextMeasurer& SdlBackend::textMeasurer() const { return *measurer_; }

Backend::PictureDecoder SdlBackend::pictureDecoder() const { return &DecodePicture; }

void SdlBackend::UploadAhead(const std::vector<std::shared_ptr<Texture>>& textures) {
  for (const auto& texture : textures) ui_->UploadAhead(texture);
}

TextPainter& SdlBackend::textPainter() { return ui_->text(); }

// A null base stands for the window itself; the software renderer also has no texture, as its
// target is the surface.
void SdlBackend::Render() {
  SDL_Texture* base = offscreen_;
  painter_->BeginFrame(base, outputWidth_, outputHeight_, view_.OutputArea());
  ui_->Draw(view_);
  // The pixels are read before presenting, since the back buffer's contents are not kept
  // afterwards. Clearing the flag makes one request give one frame.
  if (capture_) {
    capture_ = false;
    lastFrame_.width = outputWidth_;
    lastFrame_.height = outputHeight_;
    lastFrame_.rgba = painter_->Read(0, 0, outputWidth_, outputHeight_);
    if (!capturePng_.empty()) lastFrame_.SavePng(capturePng_);
  }
  if (window_ && !offscreen_) {
    SDL_RenderPresent(renderer_);
  } else {
    // An offscreen frame is finished when Render returns: reading a pixel back waits for the
    // renderer, so that frame times count all of its work.
    painter_->Read(0, 0, 1, 1);
  }
  ui_->EndFrame();
}

// Asking again before the next Render replaces the file, and an empty path keeps the frame in
// memory only.
void SdlBackend::CaptureNextFrame(std::filesystem::path pngFile) {
  capture_ = true;
  capturePng_ = std::move(pngFile);
}

// The reverse of the input mapping: with a 1080-pixel output on a 540-unit window, output x 300
// becomes window x 150, which the input code doubles again.
Vector2 SdlBackend::ToWindow(Vector2 screenPoint) const {
  const Vector2 output = view_.ToOutput(screenPoint);
  int windowWidth = outputWidth_, windowHeight = outputHeight_;
  if (window_ && !offscreen_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  return {output.x * static_cast<float>(windowWidth) / static_cast<float>(outputWidth_),
          output.y * static_cast<float>(windowHeight) / static_cast<float>(outputHeight_)};
}

void SdlBackend::InjectMouseMove(Vector2 screenPoint) {
  const Vector2 at = ToWindow(screenPoint);
  // Zeroing leaves the event's mouse id at 0, which is not SDL_TOUCH_MOUSEID, so the input code
  // does not drop it as a finger's.
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  e.motion.x = static_cast<int>(std::lround(at.x));
  e.motion.y = static_cast<int>(std::lround(at.y));
  SDL_PushEvent(&e);
}

// Pressing a button already down, or releasing one already up, has no effect once fed: the input
// code drops repeats.
void SdlBackend::InjectMouseButton(Vector2 screenPoint, bool down) {
  const Vector2 at = ToWindow(screenPoint);
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<int>(std::lround(at.x));
  e.button.y = static_cast<int>(std::lround(at.y));
  SDL_PushEvent(&e);
}

void SdlBackend::InjectWheel(float notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  // The input code reads the precise value, so fractions survive: 0.4 notches scroll by 0.4
  // although the whole-number field rounds to 0.
  e.wheel.preciseY = notches;
  e.wheel.y = static_cast<int>(std::lround(notches));
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

void SdlBackend::InjectKey(Key key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // A key missing from the input table becomes SDLK_UNKNOWN, and its event is ignored when fed.
  e.key.keysym.sym = SdlInput::KeycodeFor(key);
  SDL_PushEvent(&e);
}

void SdlBackend::InjectFinger(int finger, Vector2 screenPoint, InputEvent::Kind phase) {
  const Vector2 output = view_.ToOutput(screenPoint);
  SDL_Event e{};
  // Any phase but TouchDown and TouchUp is sent as a motion.
  e.type = phase == InputEvent::Kind::TouchDown ? SDL_FINGERDOWN
           : phase == InputEvent::Kind::TouchUp ? SDL_FINGERUP
                                                : SDL_FINGERMOTION;
  // The touch id is fixed, so a finger's down, moves and up are matched by the finger number
  // alone.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window: 270 on a 1080-pixel output is 0.25.
  e.tfinger.x = output.x / static_cast<float>(outputWidth_);
  e.tfinger.y = output.y / static_cast<float>(outputHeight_);
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

// Losing focus also lets go of held fingers and buttons when fed, and puts the game in the
// background.
void SdlBackend::InjectFocus(bool focused) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}

void SdlBackend::InjectQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}
