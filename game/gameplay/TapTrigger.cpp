/*
 * Remembers where and when a press began, and completes the trigger on release if both limits hold
 * and taps are not blocked.
 */
#include "game/gameplay/TapTrigger.h"

#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"

void TapTrigger::OnPointerDown(PointerEventData& eventData) {
  _tapPosition = eventData.position;
  _tapTime = Time::time;
}

void TapTrigger::OnPointerUp(PointerEventData& eventData) {
  if (!_isTapBlocked && IsCorrectTap(eventData.position)) Complete();
}

bool TapTrigger::IsCorrectTap(Vector2 releasePosition) const {
  const float dx = releasePosition.x - _tapPosition.x;
  const float dy = releasePosition.y - _tapPosition.y;
  // Squares are compared, so no root is needed: a move of 6 by 8 pixels gives 100 and is refused.
  if (dx * dx + dy * dy >= _unTapDistance) return false;
  return Time::time <= _tapTime + _tapHoldTime;
}
