/*
 * Feed translates one SDL event at a time, either into window-state flags or into engine events
 * queued in events_, and Take hands that queue over once a frame. Positions go through the factors
 * and view given to SetMapping, which must be called before pointer events mean anything. What is
 * held down is remembered, so that LetGo can end it when the window loses focus, is minimised or
 * goes to the background.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace {
// Escape and the platform's back button are both the back key.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},     {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},     {SDLK_KP_ENTER, Key::Return},
    {SDLK_SPACE, Key::Space},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl}};

std::optional<Key> KeyOf(SDL_Keycode code) {
  for (const auto& [sdl, key] : kKeys) {
    if (sdl == code) return key;
  }
  return std::nullopt;
}

// The result is also the index into buttons_, so it must stay within 0 to 2; -1 marks a button to
// ignore.
int ButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

// Several codes can share a key, and the first in the table wins: Escape gives SDLK_ESCAPE, not
// the back button's code.
int SdlInput::KeycodeFor(Key key) {
  for (const auto& [sdl, k] : kKeys) {
    if (k == key) return sdl;
  }
  return SDLK_UNKNOWN;
}

void SdlInput::SetMapping(int windowWidth, int windowHeight, int outputWidth, int outputHeight,
                          const CanvasView& view) {
  // Window width 540 and output width 1080 give 2, so a mouse x of 100 is output pixel 200. A size
  // of zero falls back to 1 to avoid dividing by it.
  outputPerWindowX_ = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.f;
  outputPerWindowY_ = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1.f;
  outputWidth_ = static_cast<float>(outputWidth);
  outputHeight_ = static_cast<float>(outputHeight);
  view_ = view;
}

Vector2 SdlInput::FromWindow(float x, float y) const {
  return view_.ToScreen({x * outputPerWindowX_, y * outputPerWindowY_});
}

Vector2 SdlInput::FromNormalised(float x, float y) const {
  return view_.ToScreen({x * outputWidth_, y * outputHeight_});
}

void SdlInput::Push(InputEvent::Kind kind, int id, Vector2 position) {
  InputEvent e;
  e.kind = kind;
  e.id = id;
  e.position = position;
  events_.push_back(e);
}

// A finger is known by device and finger id together. Only a finger going down may add one;
// otherwise an unknown finger gives -1.
int SdlInput::FingerFor(int64_t touch, int64_t finger, bool add) {
  for (const HeldFinger& f : fingers_) {
    if (f.touch == touch && f.finger == finger) return f.id;
  }
  if (!add) return -1;
  // The lowest number no finger holds, as phones number their touches.
  int id = 0;
  // With 0 and 2 held, the next finger gets 1, so numbers are reused once their finger lifts.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [&](const HeldFinger& f) { return f.id == id; }))
    ++id;
  fingers_.push_back({touch, finger, id, {}});
  return id;
}

// The releases may never arrive once the window is left, so held input is ended here, at its last
// known position. A late release then does nothing: the finger is unknown and the button already
// counts as up.
void SdlInput::LetGo() {
  for (const HeldFinger& f : fingers_) Push(InputEvent::Kind::TouchCancel, f.id, f.position);
  fingers_.clear();
  for (int b = 0; b < 3; ++b) {
    if (buttons_[b]) Push(InputEvent::Kind::MouseUp, b, mouse_);
    buttons_[b] = false;
  }
  pinch_.Release(events_);
  controlHeld_[0] = controlHeld_[1] = false;
}

void SdlInput::Feed(const SDL_Event& event) {
  using K = InputEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      backgrounded_ = true;
      LetGo();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      backgrounded_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          LetGo();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          LetGo();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          resized_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, reported as itself
      mouse_ = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      Push(K::MouseMove, 0, mouse_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = ButtonOf(event.button.button);
      if (button < 0) break;
      mouse_ = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Drops repeats, such as the release that follows LetGo, so downs and ups alternate for each
      // button. The pointer's position is updated all the same.
      if (buttons_[button] == down) break;
      buttons_[button] = down;
      Push(down ? K::MouseDown : K::MouseUp, button, mouse_);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Flipped means the system reverses scrolling; undoing it keeps the wheel's sign the same on
      // every setup.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      const Vector2 delta{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
      // Ctrl turns the wheel into a pinch around the pointer, but not while real fingers are down.
      if ((controlHeld_[0] || controlHeld_[1]) && fingers_.empty()) {
        pinch_.Turn(mouse_, delta.y, events_);
      } else {
        Push(K::Scroll, 0, delta);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Real fingers take over from a wheel pinch.
      pinch_.Release(events_);
      const int id =
          FingerFor(event.tfinger.touchId, event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      // Skips a move or lift of a finger not being followed, such as one cancelled by LetGo that
      // is still on the glass.
      if (id < 0) break;
      const Vector2 at = FromNormalised(event.tfinger.x, event.tfinger.y);
      // Always found: FingerFor has just matched or added this id, so the iterator can be used
      // without a check.
      auto held = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const HeldFinger& f) { return f.id == id; });
      if (event.type == SDL_FINGERUP) {
        fingers_.erase(held);
        Push(K::TouchUp, id, at);
      } else {
        held->position = at;
        Push(event.type == SDL_FINGERDOWN ? K::TouchDown : K::TouchMove, id, at);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key gives a single KeyDown.
      if (event.key.repeat) break;
      const auto key = KeyOf(event.key.keysym.sym);
      if (!key) break;
      const bool down = event.type == SDL_KEYDOWN;
      if (*key == Key::LeftControl || *key == Key::RightControl) {
        controlHeld_[*key == Key::LeftControl ? 0 : 1] = down;
        // The pinch ends only when both Ctrl keys are up; letting go of one while holding the
        // other keeps it going.
        if (!down && !controlHeld_[0] && !controlHeld_[1]) pinch_.Release(events_);
      }
      InputEvent e;
      e.kind = down ? K::KeyDown : K::KeyUp;
      e.key = *key;
      events_.push_back(e);
      break;
    }
    default:
      break;
  }
}

// Appends to the caller's list without clearing it. The pinch ends its frame first, so that events
// it adds go out in this same batch.
void SdlInput::Take(std::vector<InputEvent>& out) {
  pinch_.EndFrame(events_);
  out.insert(out.end(), events_.begin(), events_.end());
  events_.clear();
}

// Reading clears the flag, so several size changes between two calls count as one.
bool SdlInput::TakeResized() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}
