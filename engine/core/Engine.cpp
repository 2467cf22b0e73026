/*
 * Runs the frame loop over a single static state: the backend, the pause and focus flags and the
 * hook lists. Start installs the backend, Step runs one frame in a fixed order, and Shutdown tears
 * everything down again. Later stages in Step rely on earlier ones, so moving a call changes which
 * frame sees its effects.
 */
#include "engine/core/Engine.h"

#include <vector>

#include "engine/anim/AnimationStage.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/Backend.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Http.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/UiFrame.h"

namespace {
struct EngineState {
  std::unique_ptr<Backend> backend;
  bool paused = false;
  bool focused = true;
  std::vector<Engine::Hook> inputStages, lateStages, resetHooks;
};
EngineState& S() {
  static EngineState state;
  return state;
}
}  // namespace

void Engine::Start(std::unique_ptr<Backend> backend) {
  // A running engine is shut down first, while its own backend is still in place for the hooks
  // that run as its objects are destroyed.
  if (S().backend) Shutdown();
  S().backend = std::move(backend);
}

bool Engine::IsRunning() { return S().backend != nullptr; }
Backend* Engine::backend() { return S().backend.get(); }

void Engine::Step() {
  Backend* b = S().backend.get();
  if (!b) {
    Debug::LogError("Engine::Step called before Engine::Start");
    return;
  }
  b->BeginFrame();
  // Time moves before any game code runs, so input, updates and due invokes in this frame share
  // the new time.
  Time::Advance(b->NextFrameDelta());
  UiFrame::InputStage(*b);
  for (Hook h : S().inputStages) h();
  // Network answers arrive before Update, so everything this frame reads sees them.
  Http::Poll(b->NetworkWaitSeconds());
  ObjectStore::RunPendingStarts();
  ObjectStore::UpdateAll();
  Resources::CompletePendingLoads(b->deterministic());
  RoutineScheduler::ResumeFrameWaits();
  InvokeScheduler::RunDue();
  ObjectStore::LateUpdateAll();
  AnimationStage::Step();
  AudioSource::StepAll();
  for (Hook h : S().lateStages) h();
  // Layout follows LateUpdate, animation and the late hooks, so the drawing below uses positions
  // that include their changes.
  UiFrame::LayoutStage();
  b->Render();
  RoutineScheduler::ResumeEndOfFrameWaits();
  SceneManager::ApplyPendingLoads();
  // Deferred destroys come last, after drawing and the end-of-frame routines, which may still use
  // the objects.
  ObjectStore::RunPendingDestroys();
}

void Engine::SetPaused(bool paused) {
  // Repeated reports of the same state send nothing, so components hear only real changes.
  if (S().paused == paused) return;
  S().paused = paused;
  ObjectStore::SendApplicationPause(paused);
}

bool Engine::IsPaused() { return S().paused; }

void Engine::SetFocused(bool focused) {
  if (S().focused == focused) return;
  S().focused = focused;
  ObjectStore::SendApplicationFocus(focused);
}

bool Engine::IsFocused() { return S().focused; }

void Engine::SetInBackground(bool background) {
  if (background) {
    SetFocused(false);
    SetPaused(true);
  } else {
    SetPaused(false);
    SetFocused(true);
  }
}

void Engine::Shutdown() {
  ObjectStore::DestroyAll();
  Http::Reset();
  RoutineScheduler::Reset();
  InvokeScheduler::Reset();
  SceneManager::Reset();
  Resources::CancelPendingLoads();
  // The hook lists themselves are not cleared: a layer that registered once stays registered after
  // a restart.
  for (Hook h : S().resetHooks) h();
  UiFrame::Reset();
  // Saved after the objects are destroyed, so preferences written in OnDestroy are kept, and
  // before Unload drops them.
  PlayerPrefs::Save();
  PlayerPrefs::Unload();
  Time::Reset();
  S().paused = false;
  S().focused = true;
  // The backend goes last, so the steps above can still reach it through backend().
  S().backend.reset();
}

void Engine::AddInputStage(Hook hook) { S().inputStages.push_back(hook); }
void Engine::AddLateStage(Hook hook) { S().lateStages.push_back(hook); }
void Engine::AddResetHook(Hook hook) { S().resetHooks.push_back(hook); }
