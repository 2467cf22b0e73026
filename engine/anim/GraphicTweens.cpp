/*
 * Connects colour and alpha fields to the general tween functions. Each function passes the
 * component as the tween's target, along with a getter and a setter that hold a Ref to it instead
 * of a bare pointer. The colour getters and setters are shared templates, while the canvas group,
 * which is tweened by a plain float, has its own.
 */
#include "engine/anim/GraphicTweens.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace {
// Getter and setter of a component's colour field, safe once the component is gone.
template <class T>
std::function<Color()> ColorOf(Ref<T> ref) {
  // Once the component is gone this returns a default colour, so a late read never follows a dead
  // pointer.
  return [ref] { return ref ? ref->color : Color(); };
}
template <class T>
std::function<void(Color)> SetColorOf(Ref<T> ref) {
  // A write after the component is gone does nothing.
  return [ref](Color c) {
    if (ref) ref->color = c;
  };
}
}  // namespace

namespace Tweens {
Tween Fade(Graphic* graphic, float endAlpha, float duration) {
  return Fade(graphic, ColorOf(Ref<Graphic>(graphic)), SetColorOf(Ref<Graphic>(graphic)), endAlpha,
              duration);
}

Tween Fade(SpriteRenderer* sprite, float endAlpha, float duration) {
  return Fade(sprite, ColorOf(Ref<SpriteRenderer>(sprite)), SetColorOf(Ref<SpriteRenderer>(sprite)),
              endAlpha, duration);
}

Tween Fade(CanvasGroup* group, float endAlpha, float duration) {
  // Both lambdas copy this Ref, so they stay usable after the function returns.
  Ref<CanvasGroup> ref(group);
  return To(
      group, [ref] { return ref ? ref->alpha : 0.f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      endAlpha, duration);
}

Tween ColorTo(Graphic* graphic, Color end, float duration) {
  return To(graphic, ColorOf(Ref<Graphic>(graphic)), SetColorOf(Ref<Graphic>(graphic)), end,
            duration);
}

Tween ColorTo(SpriteRenderer* sprite, Color end, float duration) {
  return To(sprite, ColorOf(Ref<SpriteRenderer>(sprite)), SetColorOf(Ref<SpriteRenderer>(sprite)),
            end, duration);
}
}  // namespace Tweens
