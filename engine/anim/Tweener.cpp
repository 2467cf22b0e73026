/*
 * Turns a cycle position into eased progress for apply; a duration of zero shows the end at once,
 * and a lost link silences both callbacks.
 */
#include "engine/anim/Tweener.h"

void Tweener::OnStart() {
  if (captureStart && !LinkLost()) captureStart();
}

void Tweener::Render(double position, bool /*playing*/) {
  if (!apply || LinkLost()) return;
  const float t = duration > 0 ? static_cast<float>(position / duration) : 1.f;
  apply(easeCurve ? easeCurve->Evaluate(t) : EaseValue(ease, t));
}
