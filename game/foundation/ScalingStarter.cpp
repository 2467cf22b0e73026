/*
 * Hands the target to the scaling animation on enabling; if either is missing, it logs an error
 * and starts nothing.
 */
#include "game/foundation/ScalingStarter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void ScalingStarter::OnEnable() {
  if (!scalingAnimation || !target) {
    Debug::LogError("ScalingStarter on '" + gameObject()->name +
                    "': the scaling animation or the target is not set");
    return;
  }
  scalingAnimation->StartAnimation(target.get());
}
