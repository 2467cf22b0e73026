/*
 * Deals goal cards and layout slots from two first-in, first-out queues. Configure stores the
 * callbacks before it makes cards, because each card is given them when it is made. Pop moves a
 * card from idle to open and Push moves it back, while slots are taken and returned separately.
 */
#include "game/meta/QuestQueue.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void QuestQueue::Configure(std::function<void(GoalUIItem*)> onUpgradeClick,
                           std::function<void()> onFullyComplete) {
  _activeQuests.clear();
  _queue.clear();
  _layoutQueue.clear();
  _allItems.clear();
  _onUpgradeClick = std::move(onUpgradeClick);
  _onFullyComplete = std::move(onFullyComplete);
  for (int i = 0; i < countForInitialize; ++i) InstantiateGoalItem();
  if (!layoutsContainer) return;
  for (LayoutElement* slot :
       layoutsContainer->gameObject()->GetComponentsInChildren<LayoutElement>(true)) {
    PushLayoutElement(slot);
  }
}

bool QuestQueue::InstantiateGoalItem() {
  GameObject* copy = Instantiate(goalTemplate, goalsContainer.get());
  GoalUIItem* item = copy ? copy->GetComponent<GoalUIItem>() : nullptr;
  if (!item) {
    Debug::LogError("QuestQueue: the card template '" + goalTemplate.name +
                    "' makes no GoalUIItem");
    if (copy) Destroy(copy);
    return false;
  }
  _allItems.emplace_back(item);
  // The card holds the queue by handle, so a card that finishes after the queue is gone calls
  // nothing.
  item->AddCallback(_onUpgradeClick, [self = Ref<QuestQueue>(this)](GoalUIItem* done) {
    if (self) self->ItemComplete(done);
  });
  copy->SetActive(false);
  Push(item);
  return true;
}

GoalUIItem* QuestQueue::Pop() {
  // InstantiateGoalItem pushes its new card into _queue, so one success ends the loop.
  while (_queue.empty()) {
    if (!InstantiateGoalItem()) return nullptr;
  }
  Ref<GoalUIItem> item = _queue.front();
  _queue.pop_front();
  _activeQuests.push_back(item);
  return item.get();
}

void QuestQueue::Push(GoalUIItem* item) {
  // Does nothing for a newly made card, which was never open.
  std::erase_if(_activeQuests, [item](const Ref<GoalUIItem>& open) { return open == item; });
  item->transform()->SetParent(goalsContainer.get(), false);
  _queue.emplace_back(item);
}

LayoutElement* QuestQueue::PopLayoutElement() {
  if (_layoutQueue.empty()) {
    Debug::LogError("QuestQueue: no free slot for a goal card");
    return nullptr;
  }
  Ref<LayoutElement> slot = _layoutQueue.front();
  _layoutQueue.pop_front();
  return slot.get();
}

void QuestQueue::PushLayoutElement(LayoutElement* layoutElement) {
  _layoutQueue.emplace_back(layoutElement);
  // Keeps the hierarchy in queue order: when A of A, B, C is dealt and returned, both read B, C,
  // A.
  layoutElement->transform()->SetAsLastSibling();
}

void QuestQueue::ItemComplete(GoalUIItem* item) {
  // Card and slot go back before the callback, so the controller can deal them again inside it and
  // ActiveCount no longer includes this card.
  Push(item);
  if (LayoutElement* slot = item->parentLayout()) PushLayoutElement(slot);
  if (_onFullyComplete) _onFullyComplete();
}

std::vector<GoalUIItem*> QuestQueue::GetActiveQuests() const {
  std::vector<GoalUIItem*> open;
  for (const auto& item : _activeQuests) {
    if (item) open.push_back(item.get());
  }
  return open;
}

GoalUIItem* QuestQueue::GetPressedItem() const {
  for (const auto& item : _activeQuests) {
    if (item && item->WasClicked) return item.get();
  }
  return nullptr;
}
