#pragma once
#include "engine/ui/ScrollRect.h"

// The scroll view of a level picture: the zoom component pans the content, so a drag must not
// scroll it as well, nor the mouse wheel, which zooms both pictures instead of moving one. It
// still keeps the content covering its viewport.
class NoDragScrollRect : public ScrollRect {
 public:
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData&) override {}
};
