#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// How an area piece's skeleton looks in each of its poses, for skeletons whose pieces are flat
// pictures: hidden in the start pose, fading in over the build, whole when finished (and at the
// setup pose, which is how the piece is drawn). It tints the skeleton, and so the piece's picture.
class LayerBuildFade : public Component {
 public:
  Ref<SkeletonAnimation> skeleton;
  std::string startAnimation;
  std::string buildAnimation;

  // After Update, so that a pose set this frame shows in this frame's drawing.
  void LateUpdate() override;
};
