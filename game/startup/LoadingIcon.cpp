/*
 * Shows the spinner before starting its animator and stops the animator before hiding it; either
 * reference may be unset.
 */
#include "game/startup/LoadingIcon.h"

void LoadingIcon::StartLoadingIconAnim() {
  if (loadingIconObj) loadingIconObj->SetActive(true);
  if (anim) {
    anim->SetEnabled(true);
    anim->Play(anim->defaultState);
  }
}

void LoadingIcon::StopLoadingIconAnim() {
  if (anim) anim->SetEnabled(false);
  if (loadingIconObj) loadingIconObj->SetActive(false);
}
