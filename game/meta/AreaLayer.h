#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Mesh.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/SoundTypes.h"

// One piece of an area's picture, tagged with the layer id that builds it. Several pieces may
// share an id; one purchase builds them all. Unbought pieces are inactive in the template.
class AreaLayer : public Component {
 public:
  // Layer ids that must all be bought before this id is offered as a card; empty: none.
  std::vector<int> RequireId;
  bool IsHaveSound = false;
  // Played when the piece is built.
  SoundTypes SoundType = SoundTypes::CommonBuildSound;
  Ref<SkeletonAnimation> _skeleton;
  // The piece's start pose, its build and its finished pose.
  std::string _startAnimation;
  std::string _buildAnimation;
  std::string _finishAnimation;
  // The outline the sparkle effect emits from once the piece is built, in canvas pixels about the
  // piece's centre, and the effect's emission rate.
  std::shared_ptr<Mesh> MeshParicle;
  float EmissionParticle = 0;
  int Id = 0;

  // Called once after the template is copied into the scene.
  void Initialize();
  // Seconds of the build animation in the skeleton's data; 0 when it has none.
  float GetBuildingAnimationDuration() const;
  // Shows the piece: built in front of the player, with its sound, or at once in its finished
  // pose.
  void Activate(bool withAnimation);
  // Jumps to the finished pose.
  void StopAnimation();
  void ResetToStartAnimation();

 private:
  void SetAnimation(const std::string& animationName);
};
