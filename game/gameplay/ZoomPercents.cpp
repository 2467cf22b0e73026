#include "game/gameplay/ZoomPercents.h"

#include "engine/ui/RectTransform.h"

void ZoomPercents::SetPositions(RectTransform* upper, RectTransform* lower) {
  _upperScroll = upper;
  _lowerScroll = lower;
}
