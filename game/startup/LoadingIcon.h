#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The spinner beside a play button's label while a pack downloads.
class LoadingIcon : public Component {
 public:
  // Plays its default state while shown.
  Ref<Animator> anim;
  Ref<GameObject> loadingIconObj;

  void StartLoadingIconAnim();
  void StopLoadingIconAnim();
};
