#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"
#include "game/gameplay/BaseTrigger.h"

// A region completed by a tap: a press and a release close together in place and in time. Drags
// reach it too and are ignored, so a drag across the picture neither finds nor misses.
class TapTrigger : public BaseTrigger,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // Bound on the squared press-to-release distance in screen pixels: under 10 pixels of travel.
  static constexpr float _unTapDistance = 100.0f;
  static constexpr float _tapHoldTime = 0.175f;

  // Where the last press went down, in screen pixels with z 0.
  Vector3 TapPosition() const { return {_tapPosition.x, _tapPosition.y, 0}; }
  void TapPossibilityBlock(bool value) { _isTapBlocked = value; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}

 private:
  bool IsCorrectTap(Vector2 releasePosition) const;

  Vector2 _tapPosition;
  float _tapTime = 0;
  bool _isTapBlocked = false;
};
