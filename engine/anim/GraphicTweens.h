#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Color.h"

class CanvasGroup;
class Graphic;
class SpriteRenderer;

// Tweens of the interface's colours and alphas: images and labels (graphics), canvas groups and
// sprite renderers. Each dies with the component it tweens.
namespace Tweens {
Tween Fade(Graphic* graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup* group, float endAlpha, float duration);
Tween Fade(SpriteRenderer* sprite, float endAlpha, float duration);
Tween ColorTo(Graphic* graphic, Color end, float duration);
Tween ColorTo(SpriteRenderer* sprite, Color end, float duration);
}  // namespace Tweens
