/*
 * Combines the wishes of an object's enabled layout elements into one size, falling back to 0 when
 * none has an opinion.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace {
template <class Get>
float LayoutProperty(const RectTransform* rect, Get get, float fallback) {
  if (!rect || !rect->gameObject()) return fallback;
  // A priority of -1 still counts by tying with this start value; anything lower is ignored.
  int bestPriority = -1;
  float best = fallback;
  for (const auto& c : rect->gameObject()->components()) {
    if (!c->isActiveAndEnabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
    if (!element) continue;
    const float value = get(*element);
    // Skipped before priorities are compared, so a LayoutElement of priority 1 left at -1 does not
    // hide an Image's 64 at priority 0.
    if (value < 0) continue;
    const int priority = element->layoutPriority();
    if (priority > bestPriority) {
      bestPriority = priority;
      best = value;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return LayoutProperty(
      rect, [axis](const ILayoutElement& e) { return e.minSize(axis); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // A minimum of 80 with a preferred size of 50 gives 80.
  return std::max(GetMinSize(rect, axis),
                  LayoutProperty(
                      rect, [axis](const ILayoutElement& e) { return e.preferredSize(axis); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return LayoutProperty(
      rect, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); }, 0);
}
