#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class Image;
class Transform;

// A pointing hand of the tutorials: hidden, pulsing at a point, or pulsing on a target it follows.
class TutorialHand : public Component {
 public:
  Ref<Image> handImage;

  void SetPosition(Vector3 position);
  // Shows the hand with a looping pulse towards scaleValue and back, of the image or of the whole
  // hand. A pulse still running is killed first, so two never fight over one scale.
  void StartScaling(Vector3 scaleValue, float scaleTime, bool isScaleImage);
  // Kills the pulse and hides the hand (which also ends its following).
  void StopScaling();
  // From now on, and while the hand shows, it stays on the target.
  void SetNewFollowTarget(Transform* target) { _followTarget = target; }
  bool IsPulsing() const { return _scaling.IsActive(); }
  bool IsFollowing() const { return static_cast<bool>(_followTarget); }

  // After the frame's zoom and pan, so a followed target is never a frame ahead of its hand.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void KillPulse();

  Tween _scaling;
  // What the pulse scales, put back to its own size when the pulse is killed.
  Ref<Transform> _scaled;
  Ref<Transform> _followTarget;
};
