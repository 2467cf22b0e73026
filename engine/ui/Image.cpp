/*
 * Derives an image's sizes from its sprite: the preferred size a layout reads, the native size,
 * and the rectangle the sprite is drawn in. The first two divide the sprite's pixels by
 * pixelsPerUnit, which weighs the sprite's density against the root canvas's scaler.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

float Image::pixelsPerUnit() const {
  float referencePixelsPerUnit = 100;
  if (const Canvas* c = canvas()) {
    const auto* scaler = c->rootCanvas()->GetComponent<CanvasScaler>();
    if (scaler) referencePixelsPerUnit = scaler->referencePixelsPerUnit;
  }
  const float spritePixelsPerUnit = sprite_ ? sprite_->pixelsPerUnit : 100.f;
  // A sprite of 200 against a reference of 100 gives 2, so 64 sprite pixels measure 32 on the
  // canvas.
  return referencePixelsPerUnit > 0 ? spritePixelsPerUnit / referencePixelsPerUnit : 1.f;
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!sprite_ || !rect) return;
  const float ppu = pixelsPerUnit();
  // With both anchors equal, sizeDelta is the size itself, independent of the parent's.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(sprite_->size() / (ppu > 0 ? ppu : 1.f));
}

float Image::preferredSize(int axis) const {
  if (!sprite_) return 0;
  const float ppu = pixelsPerUnit();
  const Vector2 size = sprite_->size() / (ppu > 0 ? ppu : 1.f);
  return axis == 0 ? size.x : size.y;
}

Rect Image::DrawingRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  const bool keepsAspect =
      preserveAspect && sprite_ && (type == Type::Simple || type == Type::Filled);
  // Also keeps the two ratios below from dividing by zero.
  if (!keepsAspect || sprite_->size().y <= 0 || r.height <= 0) return r;
  const float spriteRatio = sprite_->size().x / sprite_->size().y;
  const float rectRatio = r.width / r.height;
  // A 2:1 sprite in a 100 by 100 rectangle gets height 50, and a pivot of 0.5 moves y up by 25.
  if (spriteRatio > rectRatio) {
    const float oldHeight = r.height;
    r.height = r.width / spriteRatio;
    r.y += (oldHeight - r.height) * rt->pivot().y;
  } else {
    const float oldWidth = r.width;
    r.width = r.height * spriteRatio;
    r.x += (oldWidth - r.width) * rt->pivot().x;
  }
  return r;
}
