/*
 * Steps a run from BeginRun, then on each Update until the curve's last key has passed.
 */
#include "game/foundation/CurveAnimator.h"

#include "engine/time/Time.h"
#include "game/foundation/CurveExtensions.h"

void CurveAnimator::Update() {
  if (_active) StepRun();
}

void CurveAnimator::BeginRun() {
  _activateTime = Time::time;
  _active = true;
  StepRun();
}

float CurveAnimator::Elapsed() const { return Time::time - _activateTime; }

void CurveAnimator::StepRun() {
  Apply(curve.Evaluate(Elapsed()));
  // Apply may have called Stop, so _active is tested again.
  if (_active && Time::time > _activateTime + CurveExtensions::LastKeyTime(curve)) {
    // Cleared first, so a run begun in OnRunEnd stays active.
    _active = false;
    OnRunEnd();
  }
}
