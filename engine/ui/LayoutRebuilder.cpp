/*
 * Keeps the layout roots waiting for a rebuild and runs the passes over them. RebuildDirty first
 * polls the registered controllers and marks the root of any whose digest changed, then lays out
 * the marked roots that are still active. The lists live in one static state, along with a
 * rebuilding flag that makes marks and nested rebuilds return early while a pass runs.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace {
// The pointers are raw, so a controller must unregister before it is destroyed, or the next poll
// would follow a dangling pointer.
struct Registered {
  Component* owner;
  ILayoutController* controller;
  unsigned long long digest;
};

struct RebuilderState {
  std::vector<Ref<RectTransform>> dirty, working;
  std::vector<RectTransform*> done;
  std::vector<Registered> controllers;
  bool rebuilding = false;
};

RebuilderState& S() {
  static RebuilderState state;
  return state;
}

template <class Visit>
void ForEachController(const GameObject* go, Visit visit) {
  for (const auto& c : go->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* controller = dynamic_cast<ILayoutController*>(c.get())) visit(*controller);
  }
}

// Counts only controllers that arrange children; one that merely sizes its own rectangle does not
// tie a child's layout to its parent.
bool HasGroup(const RectTransform* rect) {
  bool found = false;
  ForEachController(rect->gameObject(), [&](ILayoutController& c) {
    if (!c.controlsOwnRect()) found = true;
  });
  return found;
}

bool HasController(const RectTransform* rect) {
  bool found = false;
  ForEachController(rect->gameObject(), [&](ILayoutController&) { found = true; });
  return found;
}

// Children are calculated before their parents: a group's size comes from its children's.
void Calculate(Transform* t, int axis) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (Transform* child : t->children()) Calculate(child, axis);
  ForEachController(go, [axis](ILayoutController& c) { c.CalculateLayoutInput(axis); });
}

// Parents are set before their children: a child's place comes from its parent's size. An
// element sizes itself before its group arranges the children in that size.
void Control(Transform* t, int axis) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  ForEachController(go, [axis](ILayoutController& c) {
    if (c.controlsOwnRect()) c.SetLayout(axis);
  });
  ForEachController(go, [axis](ILayoutController& c) {
    if (!c.controlsOwnRect()) c.SetLayout(axis);
  });
  for (Transform* child : t->children()) Control(child, axis);
}

int Depth(const Transform* t) {
  int depth = 0;
  for (; t->parent(); t = t->parent()) ++depth;
  return depth;
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  RebuilderState& s = S();
  // Rectangles set by a running pass would otherwise mark themselves again and cause another
  // rebuild next time.
  if (!rect || !rect->gameObject() || s.rebuilding) return;
  RectTransform* root = rect;
  // Climbs only through an unbroken chain of groups. For an element in a row inside a column the
  // column is the root, but a plain panel between row and column ends the climb at the row.
  while (RectTransform* parent = root->parentRectTransform()) {
    if (!HasGroup(parent)) break;
    root = parent;
  }
  // Neither a parent group nor a controller of its own would act on this element, so there is
  // nothing to lay out.
  if (root == rect && !HasController(rect)) return;
  for (const auto& d : s.dirty) {
    if (d == root) return;
  }
  s.dirty.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  RebuilderState& s = S();
  if (!layoutRoot || s.rebuilding) return;
  s.rebuilding = true;
  // All widths are set before any height is calculated, so a height may depend on the final width.
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(layoutRoot, axis);
    Control(layoutRoot, axis);
  }
  s.rebuilding = false;
}

void LayoutRebuilder::RebuildDirty() {
  RebuilderState& s = S();
  for (Registered& r : s.controllers) {
    const unsigned long long digest = r.controller->LayoutInputsDigest();
    if (digest == r.digest) continue;
    // Stored before marking, so one change is reported once.
    r.digest = digest;
    MarkLayoutForRebuild(dynamic_cast<RectTransform*>(r.owner->transform()));
  }
  if (s.dirty.empty()) return;
  s.working.clear();
  s.working.swap(s.dirty);
  // Dead references must go before the sort, because Depth follows the pointer. Inactive roots are
  // dropped, not kept waiting.
  std::erase_if(s.working, [](const Ref<RectTransform>& r) {
    return !r || !r->gameObject()->activeInHierarchy();
  });
  // Shallow roots come first, so by the time a nested root is reached, its ancestor's pass has
  // already covered it and it can be skipped.
  std::sort(s.working.begin(), s.working.end(),
            [](const auto& a, const auto& b) { return Depth(a.get()) < Depth(b.get()); });
  s.done.clear();
  for (const auto& root : s.working) {
    RectTransform* rect = root.get();
    const bool covered = std::any_of(s.done.begin(), s.done.end(),
                                     [&](RectTransform* d) { return rect->IsChildOf(d); });
    if (covered) continue;
    ForceRebuildLayoutImmediate(rect);
    s.done.push_back(rect);
  }
}

void LayoutRebuilder::Register(Component* owner, ILayoutController* controller) {
  // Keeps one entry per owner. The digest is taken now, so the next poll does not see a change
  // that is already marked below.
  Unregister(owner);
  S().controllers.push_back({owner, controller, controller->LayoutInputsDigest()});
  MarkLayoutForRebuild(dynamic_cast<RectTransform*>(owner->transform()));
}

void LayoutRebuilder::Unregister(Component* owner) {
  std::erase_if(S().controllers, [owner](const Registered& r) { return r.owner == owner; });
}

void LayoutRebuilder::Reset() {
  RebuilderState& s = S();
  s.dirty.clear();
  s.working.clear();
  s.done.clear();
  s.controllers.clear();
  s.rebuilding = false;
}
