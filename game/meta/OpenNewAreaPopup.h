#pragma once
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/UITransitionEffect.h"

// The popup that offers the next area: its title and its picture, grey under a lock; opening it
// unlocks the lock and lets the colours come through.
class OpenNewAreaPopup : public Component {
 public:
  Ref<GameObject> newAreaBackground;
  // Scales in and out.
  Ref<GameObject> newAreaContent;
  Ref<Text> newAreaTittle;
  Ref<Image> newAreaPreviewGrey;
  Ref<Image> newAreaPreviewColor;
  Ref<ParticleSystem> explosionParticle;
  // Over the grey picture: 1 shows it, 0 lets the coloured one through.
  Ref<UITransitionEffect> transitionEffect;
  // The lock.
  Ref<SkeletonAnimation> _skeleton;
  std::string _openingAnimation;

  // The lock closed and opaque.
  void InitLockState();
  // The lock opens, the colours come through over a second and the lock fades away.
  Routine PlayOpenAnimation();
};
