#pragma once
#include <memory>

class Backend;

// Owns the backend and runs frames in the engine's fixed stage order.
class Engine {
 public:
  static void Start(std::unique_ptr<Backend> backend);
  // One frame: time, input and UI events, network answers, pending Start calls, Update, routines
  // and invokes, LateUpdate with animation, layout and drawing, then end-of-frame routines, scene
  // loads and deferred destroys.
  static void Step();
  // Application pause and resume, as the platform reports them; each change is sent to every
  // active component once, between frames (a backend reports it as a frame begins).
  static void SetPaused(bool paused);
  static bool IsPaused();
  // The app's input focus, sent the same way.
  static void SetFocused(bool focused);
  static bool IsFocused();
  // Going to the background: the focus is lost, then the app pauses; coming back runs the other
  // way round, resume and then focus.
  static void SetInBackground(bool background);
  // Destroys every object, stops every routine, saves preferences and clears engine state.
  static void Shutdown();
  static bool IsRunning();
  static Backend* backend();

  // Hooks for engine layers built on top of the core (UI events, animation, audio).
  using Hook = void (*)();
  static void AddInputStage(Hook hook);
  static void AddLateStage(Hook hook);
  static void AddResetHook(Hook hook);
};
