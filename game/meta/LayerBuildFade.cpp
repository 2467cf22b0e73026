/*
 * Sets the skeleton's alpha every frame from the animation on track 0, leaving its other colour
 * channels alone.
 */
#include "game/meta/LayerBuildFade.h"

#include <algorithm>

namespace {
float PoseAlpha(const TrackEntry* entry, const std::string& start, const std::string& build) {
  if (!entry || !entry->animation) return 1;
  if (entry->animation->name == start) return 0;
  // A build without length counts as finished, which also avoids dividing by zero. Otherwise 0.2 s
  // into a 0.8 s build gives alpha 0.25.
  if (entry->animation->name != build || entry->duration() <= 0) return 1;
  return std::clamp(entry->AnimationTime() / entry->duration(), 0.f, 1.f);
}
}  // namespace

void LayerBuildFade::LateUpdate() {
  if (!skeleton) return;
  SkeletonAnimationState* state = skeleton->AnimationState();
  auto entry = state ? state->GetCurrent(0) : nullptr;
  skeleton->color.a = PoseAlpha(entry.get(), startAnimation, buildAnimation);
}
