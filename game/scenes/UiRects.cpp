/*
 * Creates named objects with a rectangle, either centred at a given size or filling the parent.
 */
#include "game/scenes/UiRects.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UiRects {
RectTransform* Centred(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
  auto* rect =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* Stretched(const std::string& name, Transform* parent) {
  RectTransform* rect = Centred(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  // Centred left the default size of 100 by 100, which stretched anchors would add to the parent's
  // size.
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}
}  // namespace UiRects
