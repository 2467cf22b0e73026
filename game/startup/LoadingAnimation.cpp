/*
 * Turns the assigned object on or off, and does nothing while none is assigned.
 */
#include "game/startup/LoadingAnimation.h"

void LoadingAnimation::Activate() {
  if (loadingObject) loadingObject->SetActive(true);
}

void LoadingAnimation::Deactivate() {
  if (loadingObject) loadingObject->SetActive(false);
}
