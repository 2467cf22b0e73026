#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/StageList.h"

// The skeletal animation stand-in: a skeleton that plays named animations of its data on tracks,
// advanced in the animation stage while enabled on an active object and not frozen. It is drawn
// tinted by color; at the setup pose it shows no animation.
class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  std::shared_ptr<const SkeletonData> skeletonData;
  // Played on track 0 when the skeleton is initialised.
  std::string startingAnimation;
  bool startingLoop = false;
  Color color = Color::white();
  bool freeze = false;
  float timeScale = 1;
  bool unscaledTime = false;

  // Builds the animation state from skeletonData (at creation, and again when overwrite is set
  // or the data changed); an already built state is otherwise kept.
  void Initialize(bool overwrite);
  bool IsValid() const { return state_ != nullptr; }
  // Null before the skeleton has data.
  SkeletonAnimationState* AnimationState();
  const SkeletonData* Data() const { return skeletonData.get(); }

  // Back to the setup pose until the tracks advance again.
  void SetToSetupPose() { atSetupPose_ = true; }
  bool AtSetupPose() const { return atSetupPose_; }

  void Awake() override;
  static void StepAll();

 private:
  static StageList<SkeletonAnimation>& Live();
  std::shared_ptr<SkeletonAnimationState> state_;
  std::shared_ptr<const SkeletonData> builtFrom_;
  bool atSetupPose_ = true;
};
