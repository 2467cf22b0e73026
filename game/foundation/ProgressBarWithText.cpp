/*
 * Stores the progress and updates fill and label independently, so either may be missing.
 */
#include "game/foundation/ProgressBarWithText.h"

namespace Code::UI {

void ProgressBarWithText::SetProgress(float value, const std::string& text) {
  _value = value;
  if (_fill) _fill->SetFillAmount(_value);
  if (_text) _text->SetText(text);
}

}  // namespace Code::UI
