/*
 * Creates a child object with a RectTransform and sets its anchors, size and position; the size is
 * added to the span between the anchors.
 */
#include "sdk/common/PlacedRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace PlacedRect {
RectTransform* Place(const std::string& name, Transform* parent, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 position, Vector2 size) {
  auto* rect =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}
}  // namespace PlacedRect
