#pragma once
#include <memory>

#include "engine/core/Vector.h"
#include "engine/events/Event.h"
#include "game/gameplay/DifferenceComponents.h"
#include "game/gameplay/TapTrigger.h"

class Sprite;

// One side of a difference pair. A valid tap on either side finds the pair: both sides count as
// complete, and only the tapped side raises the events and plays the feedback.
class DifferenceTrigger : public TapTrigger {
 public:
  DifferenceComponents components;
  // Where circles, hints and stars aim; the trigger itself when unset.
  Ref<RectTransform> centerTransform;
  // The patch this side draws, or none.
  std::shared_ptr<Sprite> linkedSprite;

  // The tapped side and its pair.
  Event<DifferenceTrigger*, DifferenceTrigger*> onPairFounded;
  // A found side was tapped again.
  Event<DifferenceTrigger*> onForceAnimate;

  int Index() const { return components.index; }
  DifferenceTrigger* Pair() const { return components.pair.get(); }
  // This side or its pair is complete.
  bool Triggered() const;
  // Where the side's middle is: centerTransform, or the trigger itself.
  Transform* Center() const;
  Vector3 CenterPosition() const;
  void ActivateImageTap();
  void DeactivateImageTap();
  void SetPair(DifferenceTrigger* pair) { components.pair = pair; }

  bool CompleteCondition() const override;
  void OnComplete() override;
};
