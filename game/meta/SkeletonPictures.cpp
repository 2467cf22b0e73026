/*
 * Draws a skeleton's current clip with flat pictures. Each frame LateUpdate finds the pose named
 * like the clip on track 0, Show leaves only its picture active, and Place moves its part by the
 * curves. Awake has to record the parts' local positions before that, as the lift is added to
 * them.
 */
#include "game/meta/SkeletonPictures.h"

namespace {
float ValueOr(const AnimationCurve& curve, float time, float rest) {
  // The rest value is 0 for lift and turn but 1 for scale, so a pose without a scale curve keeps
  // its part at full size.
  return curve.length() == 0 ? rest : curve.Evaluate(time);
}
}  // namespace

void SkeletonPictures::Awake() {
  for (const Pose& pose : poses) {
    if (pose.part) _rests.push_back({pose.part, pose.part->localPosition});
  }
}

void SkeletonPictures::LateUpdate() {
  SkeletonAnimationState* state = skeleton ? skeleton->AnimationState() : nullptr;
  auto entry = state && !skeleton->AtSetupPose() ? state->GetCurrent(0) : nullptr;
  const Pose* playing = nullptr;
  if (entry && entry->animation) {
    for (const Pose& pose : poses) {
      // If two poses name the same animation, the later one wins.
      if (pose.animation == entry->animation->name) playing = &pose;
    }
  }
  Show(playing && playing->picture ? playing->picture.get() : setupPicture.get());
  Place(playing, entry ? entry->AnimationTime() : 0);
}

void SkeletonPictures::Show(const GameObject* picture) {
  for (const auto& each : pictures) {
    if (each) each->SetActive(each.get() == picture);
  }
}

void SkeletonPictures::Place(const Pose* pose, float time) {
  // Parts outside the playing pose are written too, which returns a part moved by the previous
  // clip to its rest.
  for (const Rest& rest : _rests) {
    if (!rest.part) continue;
    Transform& part = *rest.part;
    const bool moving = pose && pose->part == rest.part;
    const float lift = moving ? ValueOr(pose->lift, time, 0) : 0;
    const float turn = moving ? ValueOr(pose->turn, time, 0) : 0;
    const float scale = moving ? ValueOr(pose->scale, time, 1) : 1;
    part.localPosition = rest.position + Vector3(0, lift, 0);
    part.localRotation = Quaternion::Euler(0, 0, turn);
    part.localScale = Vector3(scale, scale, 1);
  }
}
