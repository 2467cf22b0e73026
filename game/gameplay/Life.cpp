/*
 * Switches one life between its lit and dark objects. Lighting swaps them at once and then scales
 * the image; going out swaps them when the scaling ends, or immediately if the animation or image
 * is not set.
 */
#include "game/gameplay/Life.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void Life::SetState(bool setValue) {
  isActive = setValue;
  if (setValue) {
    if (activeObj) activeObj->SetActive(true);
    if (inActiveObj) inActiveObj->SetActive(false);
    if (scalingActiveAnimation && image) scalingActiveAnimation->StartAnimation(image->transform());
    return;
  }
  if (scalingInActiveAnimation && image) {
    scalingInActiveAnimation->StartAnimation(image->transform(), [this] { DisableActiveLife(); });
  } else {
    DisableActiveLife();
  }
}

void Life::DisableActiveLife() {
  if (activeObj) activeObj->SetActive(false);
  if (inActiveObj) inActiveObj->SetActive(true);
}

void Life::Animate() {
  if (scalingInActiveAnimation && image)
    scalingInActiveAnimation->StartAnimation(image->transform());
}
