/*
 * Holds the progress within 0 to 1 and passes it, like the two colours, to whichever images are
 * wired.
 */
#include "game/windows/LoadingBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

void LoadingBar::SetProgress(float value) {
  progress = std::clamp(value, 0.f, 1.f);
  if (progressImage) progressImage->SetFillAmount(progress);
}

void LoadingBar::ApplyEditorValues() {
  if (background) background->color = backgroundColor;
  if (progressImage) progressImage->color = progressImageColor;
  SetProgress(progress);
}
