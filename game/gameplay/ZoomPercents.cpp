/*
 * Remembers the two viewports and starts a routine on the shared host that places each label
 * holder one frame later. The routine keeps a handle and tests it after the wait, since the
 * component may be gone by then.
 */
#include "game/gameplay/ZoomPercents.h"

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ActiveObject.h"

void ZoomPercents::SetPositions(RectTransform* upper, RectTransform* lower) {
  _scrollsRects = {Ref<RectTransform>(upper), Ref<RectTransform>(lower)};
  ActiveObject* host = ActiveObject::Instance();
  if (!host) {
    Debug::LogError("The zoom labels cannot be placed: no routine host in the scene");
    return;
  }
  host->StartCoroutine(PlaceLabels(Ref<ZoomPercents>(this)));
}

// One frame later, when the viewports have their sizes.
Routine ZoomPercents::PlaceLabels(Ref<ZoomPercents> percents) {
  co_await WaitFrame{};
  if (!percents) co_return;
  for (size_t i = 0; i < percents->zooms.size(); ++i) {
    RectTransform* holder = percents->zooms[i].get();
    RectTransform* viewport = percents->_scrollsRects[i].get();
    if (!holder || !viewport) continue;
    // Parented to the viewport only while the offset is set in its space: a 200 by 100 view gives
    // (100, -50) plus positionsDelta.
    holder->SetParent(viewport);
    const Rect& view = viewport->rect();
    holder->localPosition = Vector3{view.width / 2, -view.height / 2, 0} + percents->positionsDelta;
    holder->SetParent(percents->transform());
  }
}
