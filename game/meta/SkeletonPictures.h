#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// How a skeleton made of flat pictures looks in each of its animations: which of its pictures
// shows, and how one of its parts moves, turns and scales by the animation's time. The chest and
// the lock of the meta popups are drawn this way.
class SkeletonPictures : public Component {
 public:
  struct Pose {
    std::string animation;
    // Shown while the animation plays; the skeleton's other pictures are hidden.
    Ref<GameObject> picture;
    // Offsets from the part's resting place by the animation's time in seconds; empty curves
    // leave it at rest.
    Ref<Transform> part;
    AnimationCurve lift;
    AnimationCurve turn;
    AnimationCurve scale;
  };

  Ref<SkeletonAnimation> skeleton;
  std::vector<Ref<GameObject>> pictures;
  // Shown at the setup pose and for an animation without a pose.
  Ref<GameObject> setupPicture;
  std::vector<Pose> poses;

  void Awake() override;
  // After Update, so that an animation set this frame shows in this frame's drawing.
  void LateUpdate() override;

 private:
  struct Rest {
    Ref<Transform> part;
    Vector3 position;
  };
  void Show(const GameObject* picture);
  void Place(const Pose* pose, float time);

  std::vector<Rest> _rests;
};
