/*
 * Turns the events that arrived since the previous frame into one state that stays fixed while the
 * frame's queries read it. Sample polls the backend and passes the events to Apply, which clears
 * the last frame's down and up flags, replays held-back events ahead of the new ones and rebuilds
 * the touch list. An event that would change the same finger, button or key a second time is held
 * back for the next Apply. All of this lives in one static InputState, so Apply must run once per
 * frame for a down or up to last exactly one frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Debug.h"

namespace {
constexpr int kMouseButtons = 3;
// Relies on RightControl being the last enumerator: 5 + 1 gives six switches. A key added after it
// would fall outside the array.
constexpr int kKeys = static_cast<int>(Key::RightControl) + 1;

struct Finger {
  int id = 0;
  Vector2 position;
  Vector2 framePosition;  // where it was when the previous frame's state was made
  bool began = false;
  bool ended = false;
  bool canceled = false;
  bool changed = false;  // went down or up in this frame
};

// `held` lasts across frames, while `down` and `up` mark this frame's edge. `changed` is set with
// either edge and blocks a second one until BeginFrame clears it.
struct Switch {
  bool held = false, down = false, up = false, changed = false;
};

// Where an event comes from: once one event of a source waits for the next frame, every later
// event of that source waits too, so that their order holds.
struct Source {
  int kind;  // 0 finger, 1 mouse button, 2 key
  int id;
  bool operator==(const Source&) const = default;
};

struct InputState {
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  // Only `deferred` carries events from one Apply to the next; the other two are scratch lists,
  // emptied before each use.
  std::vector<InputEvent> deferred, work, polled;
  std::vector<Source> waiting;
  // Id of the finger that is reported while multi-touch is off, or -1 when there is none.
  int primaryFinger = -1;
  bool touchesDriveMouse = false;
  Vector2 mouse, mouseFramePosition;
  Switch mouseButtons[kMouseButtons];
  Switch keys[kKeys];
  Vector2 scroll;
};

InputState& S() {
  static InputState state;
  return state;
}

Finger* FindFinger(int id) {
  for (Finger& f : S().fingers) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

Switch* SwitchFor(const InputEvent& e) {
  using K = InputEvent::Kind;
  if (e.kind == K::MouseDown || e.kind == K::MouseUp) {
    return e.id >= 0 && e.id < kMouseButtons ? &S().mouseButtons[e.id] : nullptr;
  }
  const int key = static_cast<int>(e.key);
  return key >= 0 && key < kKeys ? &S().keys[key] : nullptr;
}

// Mouse moves and scrolls have no source: they are applied at once and never wait behind a
// held-back button event.
std::optional<Source> SourceOf(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::TouchDown:
    case K::TouchMove:
    case K::TouchUp:
    case K::TouchCancel:
      return Source{0, e.id};
    case K::MouseDown:
    case K::MouseUp:
      return Source{1, e.id};
    case K::KeyDown:
    case K::KeyUp:
      return Source{2, static_cast<int>(e.key)};
    default:
      return std::nullopt;
  }
}

// Applies one event; false when it must wait for the next frame.
bool ApplyEvent(const InputEvent& e) {
  using K = InputEvent::Kind;
  InputState& s = S();
  switch (e.kind) {
    case K::TouchDown: {
      if (Finger* f = FindFinger(e.id)) {
        // The id was lifted in this same frame and its old entry is still listed. The new press
        // waits until BeginFrame has removed that entry, so an id is never listed twice.
        if (f->ended) return false;
        f->position = e.position;  // a repeated press of a finger already down is a move
        return true;
      }
      s.fingers.push_back({e.id, e.position, e.position, true, false, false, true});
      return true;
    }
    case K::TouchMove:
      if (Finger* f = FindFinger(e.id); f && !f->ended) f->position = e.position;
      return true;
    case K::TouchUp:
    case K::TouchCancel: {
      Finger* f = FindFinger(e.id);
      if (!f || f->ended) return true;
      // The finger went down in this frame, so its lift waits; otherwise the Began phase would
      // never be seen.
      if (f->changed) return false;
      f->ended = f->changed = true;
      f->canceled = e.kind == K::TouchCancel;
      // A cancel keeps the last known position instead of taking the event's.
      if (!f->canceled) f->position = e.position;
      return true;
    }
    case K::MouseMove:
      s.mouse = e.position;
      return true;
    case K::Scroll:
      s.scroll += e.position;
      return true;
    case K::MouseDown:
    case K::KeyDown:
    case K::MouseUp:
    case K::KeyUp: {
      Switch* sw = SwitchFor(e);
      if (!sw) return true;
      const bool press = e.kind == K::MouseDown || e.kind == K::KeyDown;
      // A repeated down for a held key, or an up for a released one, is consumed here without a
      // new edge.
      if (sw->held == press) return true;
      if (sw->changed) return false;
      sw->held = press;
      sw->changed = true;
      (press ? sw->down : sw->up) = true;
      // Reached only when the button event takes effect, so a held-back click moves the mouse in
      // the frame in which it is finally seen.
      if (e.kind == K::MouseDown || e.kind == K::MouseUp) s.mouse = e.position;
      return true;
    }
  }
  return true;
}

void BeginFrame() {
  InputState& s = S();
  // Ended fingers stayed listed for the frame of their end and go now, before the new events, so
  // that their ids can be pressed again.
  std::erase_if(s.fingers, [](const Finger& f) { return f.ended; });
  for (Finger& f : s.fingers) {
    // The baseline for this frame's movement: deltaPosition and the choice between Moved and
    // Stationary both compare against it.
    f.framePosition = f.position;
    f.began = f.changed = false;
  }
  for (Switch& sw : s.mouseButtons) sw.down = sw.up = sw.changed = false;
  for (Switch& sw : s.keys) sw.down = sw.up = sw.changed = false;
  s.mouseFramePosition = s.mouse;
  s.scroll = {};
}

TouchPhase PhaseOf(const Finger& f) {
  if (f.began) return TouchPhase::Began;
  if (f.ended) return f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  return f.position == f.framePosition ? TouchPhase::Stationary : TouchPhase::Moved;
}

void ListTouches() {
  InputState& s = S();
  s.touches.clear();
  if (s.primaryFinger >= 0 && !FindFinger(s.primaryFinger)) s.primaryFinger = -1;
  if (s.primaryFinger < 0) {
    // Only a finger that went down in this frame can become primary. If fingers 0 and 1 are down
    // and 0 lifts, finger 1 is not promoted; the next new finger is.
    for (const Finger& f : s.fingers) {
      if (f.began) {
        s.primaryFinger = f.id;
        break;
      }
    }
  }
  for (const Finger& f : s.fingers) {
    if (!Input::multiTouchEnabled && f.id != s.primaryFinger) continue;
    s.touches.push_back(
        {f.id, f.position, f.began ? Vector2{} : f.position - f.framePosition, PhaseOf(f)});
  }
  s.touchesDriveMouse = !s.touches.empty();
  if (s.touchesDriveMouse) return;
  const Switch& left = s.mouseButtons[0];
  // The release frame has held false but up true, and must still list the touch so that its Ended
  // phase is seen.
  if (!left.held && !left.up) return;
  const TouchPhase phase = left.down                         ? TouchPhase::Began
                           : left.up                         ? TouchPhase::Ended
                           : s.mouse == s.mouseFramePosition ? TouchPhase::Stationary
                                                             : TouchPhase::Moved;
  s.touches.push_back({0, s.mouse, left.down ? Vector2{} : s.mouse - s.mouseFramePosition, phase});
}
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of bounds");
    return {};
  }
  return S().touches[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() {
  const InputState& s = S();
  return s.touchesDriveMouse ? Vector3(s.touches.front().position) : Vector3(s.mouse);
}

bool Input::GetMouseButton(int button) {
  const InputState& s = S();
  if (button < 0 || button >= kMouseButtons) return false;
  // Touches stand in for the left button only; the other buttons keep reporting the real mouse.
  if (s.touchesDriveMouse && button == 0) {
    const TouchPhase p = s.touches.front().phase;
    return p != TouchPhase::Ended && p != TouchPhase::Canceled;
  }
  return s.mouseButtons[button].held;
}

bool Input::GetMouseButtonDown(int button) {
  const InputState& s = S();
  if (button < 0 || button >= kMouseButtons) return false;
  if (s.touchesDriveMouse && button == 0) return s.touches.front().phase == TouchPhase::Began;
  return s.mouseButtons[button].down;
}

bool Input::GetMouseButtonUp(int button) {
  const InputState& s = S();
  if (button < 0 || button >= kMouseButtons) return false;
  if (s.touchesDriveMouse && button == 0) {
    const TouchPhase p = s.touches.front().phase;
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
  }
  return s.mouseButtons[button].up;
}

Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(Key key) { return S().keys[static_cast<int>(key)].held; }
bool Input::GetKeyDown(Key key) { return S().keys[static_cast<int>(key)].down; }
bool Input::GetKeyUp(Key key) { return S().keys[static_cast<int>(key)].up; }

void Input::Sample(Backend& backend) {
  InputState& s = S();
  s.polled.clear();
  backend.PollInput(s.polled);
  Apply(s.polled);
}

void Input::Apply(const std::vector<InputEvent>& events) {
  InputState& s = S();
  BeginFrame();
  s.work.clear();
  // The swap puts the held-back events first and leaves `deferred` empty to collect this frame's
  // own.
  s.work.swap(s.deferred);
  s.work.insert(s.work.end(), events.begin(), events.end());
  s.waiting.clear();
  for (const InputEvent& e : s.work) {
    const std::optional<Source> source = SourceOf(e);
    const bool blocked =
        source && std::find(s.waiting.begin(), s.waiting.end(), *source) != s.waiting.end();
    // For a key that is up, the batch down, up, down takes three frames: the first down applies,
    // the up is refused and marks the key as waiting, and the second down is blocked behind it.
    // The next frame applies the up and holds the down back once more; the third applies it.
    if (blocked || !ApplyEvent(e)) {
      s.deferred.push_back(e);
      if (source && !blocked) s.waiting.push_back(*source);
    }
  }
  ListTouches();
}

// Held-back events are dropped as well, so nothing from before the reset shows up in a later
// frame. A key that was held reads as up until its next down event.
void Input::Reset() {
  InputState& s = S();
  s.fingers.clear();
  s.touches.clear();
  s.deferred.clear();
  s.primaryFinger = -1;
  s.touchesDriveMouse = false;
  s.mouse = s.mouseFramePosition = s.scroll = {};
  for (Switch& sw : s.mouseButtons) sw = {};
  for (Switch& sw : s.keys) sw = {};
  multiTouchEnabled = true;
}
