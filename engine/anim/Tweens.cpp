/*
 * Builds each tween from two closures: one captures the start value, the other writes the value
 * for an eased progress. Start wraps them in a Tweener, links it and hands it to TweenRunner, so a
 * tween plays without a further call. The start value sits in a shared_ptr held by both closures,
 * because it is read only when play begins, long after the factory has returned.
 */
#include "engine/anim/Tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/anim/TweenRunner.h"
#include "engine/anim/Tweener.h"
#include "engine/core/Transform.h"

namespace {
// The one place where tweens are made and registered. A null link counts as a lost one, so the
// runner drops such a tween on its next pass unless SetLink has replaced the link.
Tween Start(Object* link, float duration, std::function<void()> captureStart,
            std::function<void(float)> apply, Ease ease = Ease::OutQuad) {
  auto core = std::make_shared<Tweener>();
  core->duration = duration;
  core->ease = ease;
  core->captureStart = std::move(captureStart);
  core->apply = std::move(apply);
  core->link = link;
  core->linked = true;
  TweenRunner::Add(core);
  return Tween(core);
}

template <class V>
Tween ValueTween(Object* link, std::function<V()> get, std::function<void(V)> set, V end,
                 float duration) {
  auto from = std::make_shared<V>();
  return Start(
      link, duration, [get = std::move(get), from] { *from = get(); },
      [set = std::move(set), from, end](float t) { set(*from + (end - *from) * t); });
}

// The signed shortest way from one angle to another, in (-180, 180].
float ShortestTurn(float from, float to) {
  // fmod keeps the sign and leaves d between -360 and 360, so one correction is enough. From 350
  // to 10, d is -340 and becomes 20; a half turn of -180 becomes 180.
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Gives the end as start plus turn, so that plain interpolation goes the short way: from 350
// towards 10 runs up to 370 instead of back through 180.
Vector3 RotationEnd(Vector3 from, Vector3 end, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return end;
  return {from.x + ShortestTurn(from.x, end.x), from.y + ShortestTurn(from.y, end.y),
          from.z + ShortestTurn(from.z, end.z)};
}

// The end is worked out together with the start, because the shortest turn depends on the rotation
// the target has when play begins.
Tween RotationTween(Transform* target, Vector3 endEuler, float duration, RotateMode mode,
                    bool local) {
  auto from = std::make_shared<Vector3>();
  auto to = std::make_shared<Vector3>();
  Ref<Transform> ref(target);
  return Start(
      target, duration,
      [ref, from, to, endEuler, mode, local] {
        *from = (local ? ref->localRotation : ref->rotation()).eulerAngles();
        *to = RotationEnd(*from, endEuler, mode);
      },
      [ref, from, to, local](float t) {
        // The angles are interpolated, not the quaternions, so that a turn of more than 180
        // degrees is really played through.
        const Vector3 e = *from + (*to - *from) * t;
        const Quaternion q = Quaternion::Euler(e.x, e.y, e.z);
        if (local) {
          ref->localRotation = q;
        } else {
          ref->SetRotation(q);
        }
      });
}

// Out to the punch and back, swinging vibrato times a second of the tween and dying away.
float PunchWave(float t, int vibrato, float elasticity) {
  // Eased progress at or beyond either end adds nothing, so the value finishes exactly where it
  // started.
  if (t <= 0 || t >= 1) return 0;
  const float swings = static_cast<float>(std::max(1, vibrato));
  // With vibrato 10 and elasticity 1, t 0.05 gives 0.95 and t 0.15 gives -0.85; elasticity 0
  // flattens the second to 0.
  float wave = std::sin(swings * std::numbers::pi_v<float> * t);
  if (wave < 0) wave *= std::clamp(elasticity, 0.f, 1.f);
  return wave * (1 - t);
}

// Each step adds the wave to the captured start, not to the current value, so the offsets do not
// pile up from frame to frame. Linear replaces the default OutQuad, which would crowd the swings
// into the beginning.
Tween PunchTween(Transform* target, float duration, int vibrato, float elasticity, Vector3 punch,
                 std::function<Vector3(Transform&)> get,
                 std::function<void(Transform&, Vector3)> set) {
  auto from = std::make_shared<Vector3>();
  Ref<Transform> ref(target);
  return Start(
      target, duration, [ref, from, get] { *from = get(*ref); },
      [ref, from, set, punch, vibrato, elasticity](float t) {
        set(*ref, *from + punch * PunchWave(t, vibrato, elasticity));
      },
      Ease::Linear);
}
}  // namespace

namespace Tweens {

Tween To(Object* link, std::function<float()> get, std::function<void(float)> set, float end,
         float duration) {
  return ValueTween<float>(link, std::move(get), std::move(set), end, duration);
}

Tween To(Object* link, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
         float duration) {
  return ValueTween<Vector3>(link, std::move(get), std::move(set), end, duration);
}

Tween To(Object* link, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration) {
  return ValueTween<Color>(link, std::move(get), std::move(set), end, duration);
}

Tween Fade(Object* link, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
           float duration) {
  auto from = std::make_shared<float>();
  // get is copied rather than moved, because both closures call it.
  return Start(
      link, duration, [get, from] { *from = get().a; },
      [get, set = std::move(set), from, endAlpha](float t) {
        // Starting from the current colour keeps changes that other code makes to red, green or
        // blue during the fade.
        Color c = get();
        c.a = *from + (endAlpha - *from) * t;
        set(c);
      });
}

Tween Scale(Transform* target, Vector3 end, float duration) {
  Ref<Transform> ref(target);
  return To(
      target, [ref] { return ref->localScale; }, [ref](Vector3 v) { ref->localScale = v; }, end,
      duration);
}

Tween Scale(Transform* target, float end, float duration) {
  return Scale(target, Vector3(end, end, end), duration);
}

// Works in world space. The whole position is written at every step, so other moves of the target
// during the tween are overwritten.
Tween Move(Transform* target, Vector3 end, float duration) {
  Ref<Transform> ref(target);
  return To(
      target, [ref] { return ref->position(); }, [ref](Vector3 v) { ref->SetPosition(v); }, end,
      duration);
}

// Works relative to the parent, so a parent that moves carries the target along.
Tween LocalMove(Transform* target, Vector3 end, float duration) {
  Ref<Transform> ref(target);
  return To(
      target, [ref] { return ref->localPosition; }, [ref](Vector3 v) { ref->localPosition = v; },
      end, duration);
}

Tween Rotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
  return RotationTween(target, endEuler, duration, mode, false);
}

Tween LocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
  return RotationTween(target, endEuler, duration, mode, true);
}

Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
  return PunchTween(
      target, duration, vibrato, elasticity, punch, [](Transform& t) { return t.localScale; },
      [](Transform& t, Vector3 v) { t.localScale = v; });
}

Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato,
                    float elasticity) {
  return PunchTween(
      target, duration, vibrato, elasticity, punch, [](Transform& t) { return t.localPosition; },
      [](Transform& t, Vector3 v) { t.localPosition = v; });
}

// The punch is added to the local euler angles, so it is given in degrees for each axis.
Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato,
                    float elasticity) {
  return PunchTween(
      target, duration, vibrato, elasticity, punch,
      [](Transform& t) { return t.localRotation.eulerAngles(); },
      [](Transform& t, Vector3 e) { t.localRotation = Quaternion::Euler(e.x, e.y, e.z); });
}

// Returns how many unfinished tweens linked to the object were killed.
int Kill(const Object* target, bool complete) { return TweenRunner::Kill(target, complete); }
bool IsTweening(const Object* target) { return TweenRunner::IsTweening(target); }

}  // namespace Tweens
