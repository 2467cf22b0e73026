/*
 * Shows a mark as closed or open by switching the objects of its two images. No separate flag is
 * kept: the open image's active state is the mark's state, and IsActivated reads it back. Images
 * and animations left unwired are skipped.
 */
#include "game/gameplay/DifferenceCheckmark.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/AudioSettings.h"

namespace {
void Show(const Ref<Image>& image, bool value) {
  if (image) image->gameObject()->SetActive(value);
}
}  // namespace

bool DifferenceCheckmark::IsActivated() const {
  // Reads the object's own switch, so an open mark under a hidden parent still counts as
  // activated.
  return opened && opened->gameObject()->activeSelf();
}

void DifferenceCheckmark::Activate(bool needSound) {
  Show(closed, false);
  Show(opened, true);
  StartScalingAnimation();
  if (brightOpenImageColorAnimation && openedBright)
    brightOpenImageColorAnimation->StartAnimation(openedBright.get());
  if (needSound) AudioSettings::Instance()->PlaySound(SoundTypes::CheckmarkAnimationSound);
}

void DifferenceCheckmark::Deactivate() {
  Show(closed, true);
  Show(opened, false);
}

void DifferenceCheckmark::StartScalingAnimation() {
  if (scalingAnimation && imagesParent) scalingAnimation->StartAnimation(imagesParent->transform());
}
