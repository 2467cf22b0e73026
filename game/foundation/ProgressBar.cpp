/*
 * Stores the progress, then shifts the fill horizontally: at 0.25 a 200-wide fill sits at x =
 * -150.
 */
#include "game/foundation/ProgressBar.h"

namespace Code::UI {

void ProgressBar::SetProgress(float value) {
  _value = value;
  if (!_fill) return;
  const Vector2 position = _fill->anchoredPosition();
  _fill->SetAnchoredPosition({-(1 - _value) * _fill->rect().width, position.y});
}

}  // namespace Code::UI
