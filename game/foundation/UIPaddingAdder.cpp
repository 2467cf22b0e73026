/*
 * Adds to the current position, so calls accumulate: from y 100 with 20, two calls give 140.
 */
#include "game/foundation/UIPaddingAdder.h"

void UIPaddingAdder::AddUIPadding() {
  if (!rectTransform) return;
  const Vector2 position = rectTransform->anchoredPosition();
  rectTransform->SetAnchoredPosition({position.x, position.y + YpaddingValue});
}
