#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/AnimatorWithCallbacks.h"
#include "game/meta/ParticleActivator.h"

// The chest of the area-complete popup: its animations and sounds, and the burst of hint icons
// that fly out of it while the reward is counted up. Its handlers are events of the chest's clips.
class RewardAnimationHandler : public Component {
 public:
  // The large hint icon shown in the popup.
  Ref<RectTransform> _mainHintTransform;
  Prefab _hintTemplate;
  // Where the chest explosion plays.
  Ref<RectTransform> _chest;
  // The counted-up reward.
  Ref<Text> _hintCounter;
  Ref<ParticleActivator> _particleActivator;
  // Where the hint icons fly to.
  Ref<RectTransform> _endPointOfHints;
  Ref<AnimatorWithCallbacks> _animator;
  Ref<SkeletonAnimation> _skeleton;
  // The chest-drop event in the chest's skeleton data.
  std::string eventName;
  std::string _startAnimation;
  std::string _openingAnimation;
  std::string _openedAnimation;

  void Awake() override;
  void OnDestroy() override;

  void PlayWaitingChestAnimation();
  void PlayOpeningChestAnimation();
  void PlayOpenedChestAnimation();
  void PlayChestOpenSound();
  void PlayAreaCompleteSound();
  void ExplosionOnChest();
  void StartMovingHints();
  void StartCountingHints();
  void CompleteMove();

 private:
  void HandleAnimationStateEvent(const SkeletonEvent& event);
  void PlayChestDropSound();
  void SetChestAnimation(const std::string& animation, bool loop);
  Routine HintSmoothMove(Ref<GameObject> hintToMove, Vector3 firstPosition, float startDelay);
  Routine HintSmoothIncrement();

  const SkeletonData::EventData* eventData = nullptr;
  Connection _stateEvents;
};
