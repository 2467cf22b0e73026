#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// A goal card: one layer of the current area offered for stars, with its icon, goal text and
// price. It sits in a layout slot of the upgrades popup whose height opens when the card is dealt
// and closes when it leaves.
class GoalUIItem : public Component {
 public:
  // The buy button; the star flight of a purchase lands on it.
  Ref<Button> upgradeButtonInPopup;
  Ref<Text> costTextUpgradeButton;
  Ref<Text> goalText;
  Ref<Image> iconImage;
  // Played when the card is bought.
  Ref<ParticleSystem> _particle;

  // Index into the area's Costs of this card's price.
  int CostId = 0;
  int Area = 0;
  int LayerId = 0;
  // Bought, and waiting for its completion animation.
  bool WasClicked = false;

  // A click on the buy button calls onUpgradeClick with this card; onDeactivate runs once the
  // card's slot has closed.
  void AddCallback(std::function<void(GoalUIItem*)> onUpgradeClick,
                   std::function<void(GoalUIItem*)> onDeactivate);
  // goal is a locale key; its text holds no placeholder.
  void SetItems(std::shared_ptr<Sprite> icon, const std::string& cost, const std::string& goal,
                int area, int layerID, int costId, LayoutElement* parentLayout);
  void Activate();
  void Deactivate();
  void QuestClicked();
  void StartCompleteAnimation(std::function<void()> onCompleteAnimationFinish);
  // Events of the completion clip.
  void AnimationComplete();
  void PlayCheckmarkSound();
  void PlayAnimation(const std::string& stateName);

  LayoutElement* parentLayout() const { return _parentLayout.get(); }

 private:
  // The slot's preferred height moves to `to` over 0.2 s, on the routine host: the card itself
  // may be switched off meanwhile.
  static Routine ExpandLayoutParent(Ref<LayoutElement> slot, float to,
                                    std::function<void()> onComplete);
  void StartExpanding(float to, std::function<void()> onComplete);

  std::function<void()> _onCompleteAnimationFinish;
  std::function<void(GoalUIItem*)> _onDeactivate;
  Ref<Animator> _animator;
  bool _animatorLooked = false;
  Ref<LayoutElement> _parentLayout;
};
