/*
 * Keeps a list of enabled canvases and stretches the root ones over the screen. Enabling a canvas
 * adds it to the list and fits it at once if it is a root; SyncRootCanvases repeats the fit over
 * the whole list. Being a root is not stored but worked out from the parent chain at each call, so
 * switching a canvas on or off can change the answer for those below it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Registry(); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Canvas::parentCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (Canvas* c = EnabledComponent<Canvas>(t->gameObject())) return c;
  }
  return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* up = c->parentCanvas()) c = up;
  return const_cast<Canvas*>(c);
}

int Canvas::layerSortingOrder() const {
  // The climb ends at the root at the latest, since a root forms a layer, so parentCanvas() is not
  // null inside the loop.
  const Canvas* c = this;
  while (!c->formsLayer()) c = c->parentCanvas();
  return c->sortingOrder;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // The scaler is looked up on the root, so nested canvases share the root's factor.
  const auto* scaler = root->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->isActiveAndEnabled()) return 1;
  return scaler->ScaleFactorFor(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Rect Canvas::pixelRect() const {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::FitToScreen() {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  const float scale = scaleFactor();
  if (scale <= 0) return;
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Vector3 center{screen.x / 2, screen.y / 2, 0};
  // Dividing here offsets localScale below: a 1080 x 1920 screen at scale 2 gives a size of 540 x
  // 960, which covers the full screen once scaled.
  const Vector2 size = screen / scale;
  // The setters run only for values that differ, and the position comes last because the earlier
  // changes can move the rectangle.
  if (!(rect->anchorMin() == Vector2::zero()) || !(rect->anchorMax() == Vector2::zero())) {
    rect->SetAnchors(Vector2::zero(), Vector2::zero());
  }
  if (!(rect->pivot() == Vector2(0.5f, 0.5f))) rect->SetPivot({0.5f, 0.5f});
  if (!(rect->sizeDelta() == size)) rect->SetSizeDelta(size);
  rect->localScale = {scale, scale, scale};
  rect->localRotation = Quaternion::identity();
  if (!(rect->position() == center)) rect->SetPosition(center);
}

void Canvas::SyncRootCanvases() {
  for (Canvas* c : Registry()) {
    if (c->isRootCanvas()) c->FitToScreen();
  }
}

void Canvas::Awake() {
  if (!rectTransform()) {
    Debug::LogError("Canvas on '" + gameObject()->name + "' needs a RectTransform");
  }
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  if (isRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }
