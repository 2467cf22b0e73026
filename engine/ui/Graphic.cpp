/*
 * Answers what drawing and hit testing ask of a graphic: its canvas, material, final colour and
 * hit area. The answers are worked out at each call, so a changed field or parent counts from the
 * next call on.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    if (Canvas* c = EnabledComponent<Canvas>(t->gameObject())) return c;
  }
  return nullptr;
}

std::shared_ptr<Material> Graphic::materialForRendering() const {
  return material ? material : Material::defaultUI();
}

bool Graphic::Raycast(Vector2 localPoint) const {
  const RectTransform* rect = rectTransform();
  if (!rect) return false;
  const Rect& r = rect->rect();
  // Positive padding moves an edge inwards: a 100 x 40 rectangle with padding (10, 0, 10, 0) is
  // hit over 80 x 40.
  const Rect hitArea = Rect::MinMaxRect(r.xMin() + raycastPadding.x, r.yMin() + raycastPadding.y,
                                        r.xMax() - raycastPadding.z, r.yMax() - raycastPadding.w);
  return hitArea.Contains(localPoint);
}

Color Graphic::ColorForRendering() const {
  Color c = color * tint;
  c.a *= CanvasGroup::AlphaAt(transform());
  return c;
}
