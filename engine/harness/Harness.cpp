/*
 * Resets the engine's global services, starts the engine on a headless backend and then drives it
 * one frame at a time. Every stepping call ends up in Step, which moves the wall clock and the
 * engine forward together. Pointer and key calls queue their events on the backend first and step
 * afterwards. The engine owns the backend; the harness keeps only a plain pointer to it, so input
 * can be queued only while the engine is running.
 */
#include "engine/harness/Harness.h"

#include <nlohmann/json.hpp>

#include "engine/core/Configuration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFrame.h"

Harness::Harness(Options options) : options_(std::move(options)) {
  Debug::ClearCaptured();
  Debug::SetEcho(options_.echoLog);
  Configuration::Clear();
  nlohmann::json config = options_.configuration.values();
  // Written after the copy, so the dataFolder option wins over a "dataFolder" entry in the
  // caller's configuration.
  config["dataFolder"] = options_.dataFolder.string();
  Configuration::Set(config);
  std::filesystem::create_directories(options_.dataFolder);
  Resources::SetRoots(options_.resourceRoots);
  Application::Reset();
  SystemInfo::Reset();
  PlayerPrefs::Unload();
  // A fixed moment keeps dates in saved data and logs the same on every run.
  Clock::SetFixedUtc(DateTime(2026, 3, 14, 12, 0, 0, DateTimeKind::Utc));
  Clock::SetLocalOffsetMinutes(0);
  auto backend = std::make_unique<HeadlessBackend>(options_.frameDelta);
  // Taken before the move below, which leaves the local pointer empty.
  backend_ = backend.get();
  Engine::Start(std::move(backend));
  UiFrame::Reset();
  Screen::Reset();
  Screen::SetResolution(options_.screenWidth, options_.screenHeight);
}

Harness::~Harness() {
  Engine::Shutdown();
  Clock::UseSystemClock();
  Configuration::Clear();
  Application::Reset();
  SystemInfo::Reset();
  Screen::Reset();
  Debug::SetEcho(true);
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the engine runs, so code in this frame already reads the new wall
    // time.
    Clock::Advance(backend_->FrameDelta());
    Engine::Step();
  }
}

void Harness::StepSeconds(double seconds) {
  // The last frame may overshoot: at a step of 0.25, asking for 0.6 seconds runs three frames.
  // Zero or a negative value runs none.
  const double start = Time::UnscaledTimeAsDouble();
  // A little slack so that float frame steps summing to the target still count as reaching it.
  while (Time::UnscaledTimeAsDouble() - start < seconds - 1e-9) Step();
}

bool Harness::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  // The predicate is checked before each step, so one that already holds costs no frame. The check
  // after the loop covers the last step: with maxFrames 3 it is called up to four times.
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  return predicate();
}

void Harness::SetFrameDelta(double seconds) { backend_->SetFrameDelta(seconds); }
void Harness::Pause() { Engine::SetInBackground(true); }
void Harness::Resume() { Engine::SetInBackground(false); }
void Harness::SetFocus(bool hasFocus) { Engine::SetFocused(hasFocus); }

void Harness::QueuePointer(InputEvent::Kind kind, int finger, Vector2 position) {
  InputEvent e;
  e.kind = kind;
  e.id = finger;
  e.position = position;
  backend_->Queue(e);
  if (kind == InputEvent::Kind::TouchUp) {
    // Release has no position argument and reads it from this map, so a lifted finger must leave
    // it.
    fingers_.erase(finger);
  } else {
    fingers_[finger] = position;
  }
}

void Harness::Press(Vector2 position, int finger) {
  QueuePointer(InputEvent::Kind::TouchDown, finger, position);
  Step();
}

void Harness::MoveTo(Vector2 position, int finger) {
  QueuePointer(InputEvent::Kind::TouchMove, finger, position);
  Step();
}

void Harness::Release(int finger) {
  auto it = fingers_.find(finger);
  // A finger that is not down is released at the origin; Input drops an up event for a finger it
  // does not know.
  QueuePointer(InputEvent::Kind::TouchUp, finger, it == fingers_.end() ? Vector2{} : it->second);
  Step();
}

void Harness::Tap(Vector2 position, int finger) {
  Press(position, finger);
  Release(finger);
}

Vector2 Harness::ScreenCenterOf(const GameObject* object) {
  // A missing object or rectangle gives the zero vector, which is also a real screen point, so Tap
  // checks for the rectangle itself.
  const auto* rect = object ? dynamic_cast<const RectTransform*>(object->transform()) : nullptr;
  return rect ? rect->ScreenRect().center() : Vector2{};
}

void Harness::Tap(const GameObject* object) {
  if (!object || !dynamic_cast<const RectTransform*>(object->transform())) {
    Debug::LogError("Harness::Tap: '" + (object ? object->name : std::string("null")) +
                    "' has no rectangle to tap");
    return;
  }
  Tap(ScreenCenterOf(object));
}

void Harness::Drag(Vector2 from, Vector2 to, int frames, int finger) {
  Press(from, finger);
  // Starts at 1 because the press already happened at `from`: from x 0 to 100 in five frames gives
  // 20, 40, 60, 80 and 100. With zero frames the finger lifts where it went down.
  for (int i = 1; i <= frames; ++i) {
    MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), finger);
  }
  Release(finger);
}

void Harness::Pinch(Vector2 center, float startDistance, float endDistance, int frames) {
  auto place = [&](float distance, InputEvent::Kind kind) {
    // Both fingers are queued before the single step, so they change in the same frame. A centre
    // at x 500 and a distance of 200 put them at 400 and 600.
    QueuePointer(kind, 0, center - Vector2{distance / 2, 0});
    QueuePointer(kind, 1, center + Vector2{distance / 2, 0});
    Step();
  };
  place(startDistance, InputEvent::Kind::TouchDown);
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    place(startDistance + (endDistance - startDistance) * t, InputEvent::Kind::TouchMove);
  }
  place(endDistance, InputEvent::Kind::TouchUp);
}

void Harness::PressEscape() {
  InputEvent down;
  down.kind = InputEvent::Kind::KeyDown;
  down.key = Key::Escape;
  InputEvent up = down;
  up.kind = InputEvent::Kind::KeyUp;
  backend_->Queue(down);
  // Both events reach Input together, and it holds the release back for a frame. The key is
  // therefore still down when this returns, and one more Step brings the up.
  backend_->Queue(up);
  Step();
}

void Harness::SetScreenSize(int width, int height) { Screen::SetResolution(width, height); }

void Harness::SetSafeArea(Rect area) { Screen::SetSafeArea(area); }
