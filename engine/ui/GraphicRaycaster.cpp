/*
 * Finds the topmost graphic under a screen point. It sorts the layer-forming canvases from top to
 * bottom, then walks each tree with the point carried into local space, stopping at the first
 * graphic that accepts it. The walk reverses drawing order: last child first, and children before
 * their parent. Group and mask settings travel down by value, so one branch does not affect its
 * siblings.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr size_t kMaxPathDepth = 48;

// A layer with its place in the hierarchy, for ordering layers of equal sorting order.
struct Layer {
  Canvas* canvas;
  int order;
  int scene;
  std::array<int, kMaxPathDepth> path;
  size_t depth;
};

struct WalkState {
  bool blocksRaycasts = true;
  bool underStencil = false;
  // Stays true only while the point lies inside every enclosing mask; it is read only when
  // underStencil is set.
  bool insideStencil = true;
};

std::vector<Layer>& Layers() {
  static std::vector<Layer> layers;
  return layers;
}

Layer MakeLayer(Canvas* canvas) {
  Layer layer{canvas, canvas->sortingOrder, canvas->gameObject()->scene().handle, {}, 0};
  std::array<int, kMaxPathDepth> reversed{};
  size_t n = 0;
  // Indices are gathered from the canvas upwards and then reversed, so that comparing two paths
  // starts at their outermost objects.
  for (const Transform* t = canvas->transform(); t && n < kMaxPathDepth; t = t->parent()) {
    reversed[n++] = t->GetSiblingIndex();
  }
  for (size_t i = 0; i < n; ++i) layer.path[i] = reversed[n - 1 - i];
  layer.depth = n;
  return layer;
}

// True when a is hit before b: a higher sorting order, or later in hierarchy order (drawn later).
bool HitsFirst(const Layer& a, const Layer& b) {
  if (a.order != b.order) return a.order > b.order;
  if (a.scene != b.scene) return a.scene > b.scene;
  const size_t common = std::min(a.depth, b.depth);
  // The first difference decides: {0, 2} is hit before {0, 1, 5} because 2 > 1.
  for (size_t i = 0; i < common; ++i) {
    if (a.path[i] != b.path[i]) return a.path[i] > b.path[i];
  }
  // When the shorter path is a prefix of the longer, the deeper canvas lies inside the other and
  // is drawn over it.
  return a.depth > b.depth;
}

// The point in child's local space, from the point in its parent's local space.
Vector3 IntoChild(const Transform* child, Vector3 p) {
  const Vector3& s = child->localScale;
  // A zero scale cannot be inverted, so the point is put at infinity, outside the child's finite
  // rectangle.
  if (s.x == 0 || s.y == 0) {
    constexpr float far = std::numeric_limits<float>::infinity();
    return {far, far, 0};
  }
  const Quaternion& r = child->localRotation;
  // Position, rotation and scale are undone in that order; negating x, y and z inverts a unit
  // quaternion. For an unrotated child at x 100 with scale 2, a parent point at 130 becomes 15.
  const Vector3 local = Quaternion{-r.x, -r.y, -r.z, r.w} * (p - child->localPosition);
  return {local.x / s.x, local.y / s.y, s.z == 0 ? 0 : local.z / s.z};
}

bool Visit(Transform* t, Vector3 point, WalkState state, bool layerRoot, RaycastResult& hit) {
  GameObject* go = t->gameObject();
  // activeSelf is enough, since the walk starts at an enabled canvas and does not go below an
  // inactive object.
  if (!go->activeSelf()) return false;
  if (!layerRoot) {
    // A canvas that sorts itself is a layer of its own and is tried in its own turn.
    const Canvas* nested = EnabledComponent<Canvas>(go);
    if (nested && nested->overrideSorting) return false;
  }
  if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(go)) {
    state.blocksRaycasts = group->ignoreParentGroups
                               ? group->blocksRaycasts
                               : state.blocksRaycasts && group->blocksRaycasts;
  }
  const auto* rect = dynamic_cast<RectTransform*>(t);
  if (rect) {
    if (EnabledComponent<RectMask2D>(go) && !rect->rect().Contains(point)) return false;
    if (const Mask* mask = EnabledComponent<Mask>(go)) {
      // Unlike RectMask2D, a miss here does not end the walk, because a graphic with the NotEqual
      // comparison is hit outside the mask.
      state.underStencil = true;
      state.insideStencil = state.insideStencil && mask->Contains(point);
    }
  }
  const auto& children = t->children();
  for (size_t i = children.size(); i-- > 0;) {
    if (Visit(children[i], IntoChild(children[i], point), state, false, hit)) return true;
  }
  // Blocking is tested only after the children, because a group below that ignores its parents can
  // turn it back on.
  if (!rect || !state.blocksRaycasts) return false;
  Graphic* graphic = EnabledComponent<Graphic>(go);
  if (!graphic || !graphic->raycastTarget) return false;
  if (state.underStencil) {
    const bool inverted =
        graphic->materialForRendering()->stencilComparison() == CompareFunction::NotEqual;
    // A normal graphic needs the point inside the masks and an inverted one needs it outside, so
    // equal values mean a miss.
    if (inverted == state.insideStencil) return false;
  }
  if (!graphic->Raycast(point)) return false;
  hit.gameObject = go;
  hit.graphic = graphic;
  return true;
}
}  // namespace

RaycastResult GraphicRaycaster::Raycast(Vector2 screenPoint) {
  RaycastResult hit;
  hit.screenPosition = screenPoint;
  std::vector<Layer>& layers = Layers();
  layers.clear();
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    if (canvas->rectTransform() && canvas->formsLayer()) layers.push_back(MakeLayer(canvas));
  }
  std::sort(layers.begin(), layers.end(), HitsFirst);
  const Vector3 world = Camera::main()->ScreenToWorldPoint(screenPoint);
  for (const Layer& layer : layers) {
    RectTransform* root = layer.canvas->rectTransform();
    if (Visit(root, root->InverseTransformPoint(world), WalkState{}, true, hit)) return hit;
  }
  // With no hit, only screenPosition has been filled in, as Visit writes the other fields on
  // success alone.
  return hit;
}
