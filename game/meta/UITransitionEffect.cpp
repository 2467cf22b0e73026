/*
 * Copies the factor, clamped to 0..1, into the graphic's alpha after each frame's updates.
 */
#include "game/meta/UITransitionEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void UITransitionEffect::LateUpdate() {
  if (auto* graphic = GetComponent<Graphic>()) {
    graphic->color.a = std::clamp(effectFactor, 0.f, 1.f);
  }
}
