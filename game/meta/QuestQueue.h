#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "game/meta/GoalUIItem.h"

// The goal cards of the upgrades popup and the layout slots they sit in. A card is open (dealt,
// in its slot) or idle (inactive, under goalsContainer); a completed card still counts as open
// while its slot closes. Cards are made on demand and never destroyed. Which layers get cards is
// the meta controller's choice.
class QuestQueue : public Component {
 public:
  Prefab goalTemplate;
  // Cards made up front.
  int countForInitialize = 0;
  Ref<Transform> goalsContainer;
  // Holds the slots; it needs as many as the settings' MaximumActiveGoal.
  Ref<Transform> layoutsContainer;

  // Stores the controller's callbacks, makes the first cards and takes every layout element
  // below layoutsContainer, in hierarchy order, as a free slot.
  void Configure(std::function<void(GoalUIItem*)> onUpgradeClick,
                 std::function<void()> onFullyComplete);
  // The first idle card, now open; null when no card can be made.
  GoalUIItem* Pop();
  void Push(GoalUIItem* item);
  // The slot free longest; null when none is free.
  LayoutElement* PopLayoutElement();
  void PushLayoutElement(LayoutElement* layoutElement);
  // A card's slot has closed: card and slot come back and the controller tops the cards up.
  void ItemComplete(GoalUIItem* item);

  int ActiveCount() const { return static_cast<int>(_activeQuests.size()); }
  // In the order they were dealt.
  std::vector<GoalUIItem*> GetActiveQuests() const;
  // The first open card that was bought, or null.
  GoalUIItem* GetPressedItem() const;

 private:
  bool InstantiateGoalItem();

  std::vector<Ref<GoalUIItem>> _activeQuests;
  std::deque<Ref<GoalUIItem>> _queue;
  std::deque<Ref<LayoutElement>> _layoutQueue;
  std::vector<Ref<GoalUIItem>> _allItems;
  std::function<void(GoalUIItem*)> _onUpgradeClick;
  std::function<void()> _onFullyComplete;
};
