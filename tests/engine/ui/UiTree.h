#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

// Builds interface trees in tests the way scene builders do: objects with rectangles, placed by
// anchors, with components added after.
namespace UiTree {
inline RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchorMin,
                           Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                           Vector2 pivot = {0.5f, 0.5f}) {
  auto* rect =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(sizeDelta);
  rect->SetAnchoredPosition(anchoredPosition);
  return rect;
}

// Fills its parent.
inline RectTransform* Stretched(const std::string& name, Transform* parent) {
  return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// A root canvas with the reference-resolution scaler.
inline Canvas* RootCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                          float matchWidthOrHeight = 0) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  go->AddComponent<CanvasScaler>()->matchWidthOrHeight = matchWidthOrHeight;
  Canvas::SyncRootCanvases();
  return canvas;
}

// A rectangle with an image that takes presses.
inline Image* ImageRect(const std::string& name, Transform* parent, Vector2 anchoredPosition,
                        Vector2 size) {
  RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, anchoredPosition, size);
  return rect->gameObject()->AddComponent<Image>();
}

// Writes "<object>:<event>" lines for the presses its object receives.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
 public:
  explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData& e) override { Add("click" + std::to_string(e.clickCount)); }

 private:
  void Add(const std::string& what) { log_->push_back(gameObject()->name + ":" + what); }
  std::vector<std::string>* log_;
};

// The same for drags; an object with it takes the drags that start on it or below it.
class DragRecorder : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  explicit DragRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end-drag"); }

 private:
  void Add(const std::string& what) { log_->push_back(gameObject()->name + ":" + what); }
  std::vector<std::string>* log_;
};
}  // namespace UiTree
