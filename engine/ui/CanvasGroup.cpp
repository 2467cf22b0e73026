#include "engine/ui/CanvasGroup.h"

#include "engine/ui/EnabledComponent.h"

namespace {
// Visits the enabled group of each object from t upwards until one ignores its parents; stops early
// when visit returns false.
template <class Visit>
void ForGroupsAbove(const Transform* t, Visit visit) {
  for (; t; t = t->parent()) {
    const CanvasGroup* group = EnabledComponent<CanvasGroup>(t->gameObject());
    if (group && (!visit(*group) || group->ignoreParentGroups)) return;
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const Transform* t) {
  float alpha = 1;
  ForGroupsAbove(t, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const Transform* t) {
  bool result = true;
  ForGroupsAbove(t, [&](const CanvasGroup& g) { return result = g.interactable; });
  return result;
}
