#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

// The pattern every curve-driven animator shares: a run starts at the current game time, applies
// the curve at the time elapsed since then on every frame, and ends on the first frame whose
// game time is past the start by more than the curve's last key (after applying that frame).
// Members expose Active and Stop where they have them.
//
// A run belongs to one showing of its object: switched off, the animator drops its run without
// its callback. Kept, the run would end on the first frame of the next showing and its callback
// would act on that showing (a dialog's close animation closing the dialog opened after it).
class CurveAnimator : public Component {
 public:
  AnimationCurve curve;

  void Update() override;
  void OnDisable() override { _active = false; }

 protected:
  // Records the start, sets the run going and applies its first frame at once.
  void BeginRun();
  bool Active() const { return _active; }
  // Ends the run where it is; no end step runs.
  void Stop() { _active = false; }

  // Game time since the run started.
  float Elapsed() const;
  // The curve's value at the elapsed time.
  virtual void Apply(float value) = 0;
  // After the run's last frame, once it is no longer active.
  virtual void OnRunEnd() {}

  bool _active = false;
  float _activateTime = 0;

 private:
  void StepRun();
};
