/*
 * Keeps one record per finger between frames and takes it through press, move and release as the
 * touch phases arrive. Process stores the touch position in the record first, because the stages
 * read it from there. Press chooses the pressed object and the drag target, Move starts and feeds
 * the drag, and Release sends the closing events and clears both. The record itself outlives the
 * release, so a later press with the same finger id can count as a multi-click. Scrolling uses a
 * fresh record each time.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace {
constexpr float kMultiClickSeconds = 0.3f;

struct Pointer {
  PointerEventData data;
  bool down = false;
};

std::vector<Pointer>& Pointers() {
  static std::vector<Pointer> pointers;
  return pointers;
}

// The returned reference points into the vector, so it holds only until another finger's record is
// added or the list is cleared.
PointerEventData& DataFor(int pointerId) {
  for (Pointer& p : Pointers()) {
    if (p.data.pointerId == pointerId) return p.data;
  }
  Pointers().push_back({});
  Pointers().back().data.pointerId = pointerId;
  return Pointers().back().data;
}

Pointer* Find(int pointerId) {
  for (Pointer& p : Pointers()) {
    if (p.data.pointerId == pointerId) return &p;
  }
  return nullptr;
}

void Press(PointerEventData& d) {
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast = EventSystem::Raycast(d.position);
  GameObject* hit = d.pointerCurrentRaycast.gameObject.get();

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // With no pointer-down handler the click handler stands in, so that Release still has an object
  // to click.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  const float now = Time::unscaledTime;
  // Time is measured from press to press: the same object pressed at 1.0, 1.2 and 1.4 s counts 1,
  // 2, 3, while a next press at 1.8 s starts again at 1.
  const bool again = pressed && d.lastPress == pressed && now - d.clickTime < kMultiClickSeconds;
  d.clickCount = again ? d.clickCount + 1 : 1;
  d.clickTime = now;
  d.lastPress = pressed;
  d.pointerPress = pressed;
  d.rawPointerPress = hit;

  // The drag target is looked up separately from the pressed object, so it can be an ancestor of
  // it, such as a scrolling area around a button.
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      d.pointerDrag.get(),
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void Move(PointerEventData& d) {
  if (!d.pointerDrag) return;
  const float threshold = EventSystem::pixelDragThreshold;
  // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) from the press
  // gives 100 >= 100 and starts the drag.
  if (!d.dragging && d.IsPointerMoving() &&
      (!d.useDragThreshold ||
       (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold)) {
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(),
                                              [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    d.eligibleForClick = false;
  }
  if (!d.dragging) return;
  // Clearing pointerPress after this early pointer-up keeps Release from sending a second one.
  if (d.pointerPress && !(d.pointerPress == d.pointerDrag)) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // The target is tested again because the handlers called above receive the record and may have
  // changed it.
  if (d.IsPointerMoving() && d.pointerDrag) {
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(),
                                         [&](IDragHandler& h) { h.OnDrag(d); });
  }
}

void Release(PointerEventData& d, bool canceled) {
  d.pointerCurrentRaycast = EventSystem::Raycast(d.position);
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();
  if (GameObject* pressed = d.pointerPress.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    const bool overPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == pressed;
    // pointerPress is read again because the pointer-up handler may have cleared it. A canceled
    // touch loses only the click; pointer-up and end-drag are still sent.
    if (!canceled && d.eligibleForClick && overPressed && d.pointerPress) {
      ExecuteEvents::Execute<IPointerClickHandler>(
          pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
  }
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  if (d.pointerDrag && d.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(),
                                            [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  d.dragging = false;
  d.pointerDrag = nullptr;
}

void Scroll(Vector2 delta) {
  PointerEventData d;
  d.pointerId = -1;
  d.position = Input::mousePosition();
  d.scrollDelta = delta;
  d.pointerCurrentRaycast = EventSystem::Raycast(d.position);
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(),
                                                  [&](IScrollHandler& h) { h.OnScroll(d); });
}
}  // namespace

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
  return GraphicRaycaster::Raycast(screenPoint);
}

void EventSystem::Process() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    PointerEventData& d = DataFor(touch.fingerId);
    d.position = touch.position;
    d.delta = touch.deltaPosition;
    // DataFor has just ensured that this record exists, so Find does not return null here.
    Pointer* p = Find(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began:
        p->down = true;
        Press(d);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Moves and releases count only after a press seen here; a touch still held when Reset
        // drops the records is ignored until it begins anew.
        if (p->down) Move(d);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (p->down) Release(d, touch.phase == TouchPhase::Canceled);
        p->down = false;
        break;
    }
  }
  const Vector2 scroll = Input::mouseScrollDelta();
  if (scroll.sqrMagnitude() > 0) Scroll(scroll);
}

// Drops the records without sending pointer-up or end-drag to their objects.
void EventSystem::Reset() { Pointers().clear(); }
