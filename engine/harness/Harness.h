#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Vector.h"
#include "engine/harness/ConfigurationValues.h"
#include "engine/input/Key.h"
#include "engine/ui/Rect.h"

class GameObject;

// Runs the engine on the headless backend for tests: a fixed frame step, a data folder of its
// own, a settable wall clock and a quiet, captured log. One harness at a time.
class Harness {
 public:
  struct Options {
    std::filesystem::path dataFolder;  // required: every test gets a fresh folder
    std::vector<std::filesystem::path> resourceRoots;
    double frameDelta = 1.0 / 60.0;
    ConfigurationValues configuration;
    bool echoLog = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
  };

  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(double seconds);
  // Steps until the predicate holds, at most maxFrames; true when it held.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames);
  void SetFrameDelta(double seconds);
  // The app going to the background and coming back, as a phone reports it: focus and pause.
  void Pause();
  void Resume();
  // The focus alone, as when a system dialog covers the app without pausing it.
  void SetFocus(bool hasFocus);

  // Pointer input in screen pixels from the lower-left corner. Each call queues its events and
  // steps the one frame in which they arrive; fingers are told apart by id.
  void Press(Vector2 position, int finger = 0);
  void MoveTo(Vector2 position, int finger = 0);
  // At the finger's last position.
  void Release(int finger = 0);
  // A press, and the release one frame later at the same point.
  void Tap(Vector2 position, int finger = 0);
  // At the centre of the object's screen rectangle; logs an error for an object without one.
  void Tap(const GameObject* object);
  // A press at from, `frames` even steps to to, then the release there.
  void Drag(Vector2 from, Vector2 to, int frames = 5, int finger = 0);
  // Fingers 0 and 1 side by side about center, moving from startDistance apart to endDistance
  // apart over `frames` steps, then lifted together.
  void Pinch(Vector2 center, float startDistance, float endDistance, int frames = 5);
  // The back button: down in one frame, up in the next.
  void PressEscape();
  static Vector2 ScreenCenterOf(const GameObject* object);
  void SetScreenSize(int width, int height);
  void SetSafeArea(Rect area);

  const std::vector<LogEntry>& Log() const { return Debug::Captured(); }
  bool Logged(const std::string& text) const { return Debug::HasLogged(text); }
  bool LoggedError(const std::string& text) const { return Debug::HasLogged(text, LogType::Error); }
  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }
  HeadlessBackend& backend() { return *backend_; }

 private:
  void QueuePointer(InputEvent::Kind kind, int finger, Vector2 position);

  Options options_;
  HeadlessBackend* backend_;
  std::map<int, Vector2> fingers_;
};
