/*
 * Runs a goal card from being dealt to leaving its slot. SetItems fills the card and stores its
 * slot, so it has to precede Activate, which moves the card there and opens the slot. After a
 * purchase StartCompleteAnimation plays the closing clip, whose end event reaches
 * AnimationComplete; that hides the card, starts closing the slot and reports back.
 */
#include "game/meta/GoalUIItem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/AudioSettings.h"
#include "game/localisation/TableTextFormat.h"

namespace {
constexpr float kOpenSlotHeight = 260;
constexpr float kSlotDuration = 0.2f;

// Formatted with no arguments, so that doubled braces in a translation read as single ones.
std::string GoalTextOf(const std::string& key) {
  return Core::Services::LocalizedText(key, "GoalUIItem");
}
}  // namespace

// Meant to run once per card: each call adds another click listener, while onDeactivate replaces
// the previous one.
void GoalUIItem::AddCallback(std::function<void(GoalUIItem*)> onUpgradeClick,
                             std::function<void(GoalUIItem*)> onDeactivate) {
  if (upgradeButtonInPopup) {
    upgradeButtonInPopup->onClick.AddListener(
        [self = Ref<GoalUIItem>(this), onUpgradeClick = std::move(onUpgradeClick)] {
          if (self && onUpgradeClick) onUpgradeClick(self.get());
        });
  }
  _onDeactivate = std::move(onDeactivate);
}

void GoalUIItem::SetItems(std::shared_ptr<Sprite> icon, const std::string& cost,
                          const std::string& goal, int area, int layerID, int costId,
                          LayoutElement* parentLayout) {
  Area = area;
  LayerId = layerID;
  CostId = costId;
  if (costTextUpgradeButton) costTextUpgradeButton->SetText(cost);
  _parentLayout = parentLayout;
  WasClicked = false;
  if (iconImage) {
    if (icon) {
      iconImage->SetSprite(icon);
      iconImage->SetNativeSize();
    }
    // Without an icon the image is switched off, since the sprite from an earlier use would
    // otherwise stay visible.
    iconImage->SetEnabled(icon != nullptr);
  }
  if (goalText) goalText->SetText(GoalTextOf(goal));
}

void GoalUIItem::Activate() {
  gameObject()->SetActive(true);
  if (upgradeButtonInPopup) upgradeButtonInPopup->interactable = true;
  WasClicked = false;
  if (_parentLayout) {
    transform()->SetParent(_parentLayout->transform(), false);
    transform()->localPosition = Vector3();
    transform()->localScale = Vector3::one();
  }
  StartExpanding(kOpenSlotHeight, nullptr);
  PlayAnimation("GoalUIActivate");
}

void GoalUIItem::Deactivate() {
  gameObject()->SetActive(false);
  // The height routine runs on a separate host, so it continues although the card was switched off
  // just above. The Ref is tested because the card may be gone by the time the slot has closed.
  StartExpanding(0, [self = Ref<GoalUIItem>(this)] {
    if (self && self->_onDeactivate) self->_onDeactivate(self.get());
  });
}

void GoalUIItem::QuestClicked() {
  if (_particle) {
    _particle->gameObject()->SetActive(true);
    _particle->Play();
  }
  PlayAnimation("GoalUIClicked");
}

void GoalUIItem::StartCompleteAnimation(std::function<void()> onCompleteAnimationFinish) {
  _onCompleteAnimationFinish = std::move(onCompleteAnimationFinish);
  PlayAnimation("GoalUIComplete");
}

void GoalUIItem::AnimationComplete() {
  Deactivate();
  // Kept until the next completion: a second end event calls it again.
  if (_onCompleteAnimationFinish) _onCompleteAnimationFinish();
}

void GoalUIItem::PlayCheckmarkSound() {
  if (auto* audio = AudioSettings::Instance()) {
    audio->PlaySound(SoundTypes::QuestCompleteCheckmarkSound);
  }
}

void GoalUIItem::PlayAnimation(const std::string& stateName) {
  if (!_animatorLooked) {
    _animator = GetComponent<Animator>();
    // Set even when no Animator is found, so the lookup happens once and later calls do nothing.
    _animatorLooked = true;
  }
  if (_animator) _animator->Play(stateName);
}

void GoalUIItem::StartExpanding(float to, std::function<void()> onComplete) {
  ActiveObject* host = ActiveObject::Instance();
  if (!host) {
    Debug::LogError("GoalUIItem: no routine host for the slot's animation");
    // Without a host the height stays as it is, but the callback still runs, so a leaving card is
    // still reported through _onDeactivate.
    if (onComplete) onComplete();
    return;
  }
  host->StartCoroutine(ExpandLayoutParent(_parentLayout, to, std::move(onComplete)));
}

Routine GoalUIItem::ExpandLayoutParent(Ref<LayoutElement> slot, float to,
                                       std::function<void()> onComplete) {
  const float start = slot ? slot->preferredHeight : 0;
  // `to` itself is never written: the slot keeps the height of the last frame before 0.2 s, a
  // little short of it, and a closed slot is not quite 0 high.
  float t = 0;
  while (t < kSlotDuration) {
    // Linear in time: opening from 0 to 260, the height at t = 0.1 is 0 + 0.5 * 260 = 130.
    const float progress = std::clamp(t / kSlotDuration, 0.f, 1.f);
    if (slot) slot->preferredHeight = start + progress * (to - start);
    t += Time::deltaTime;
    co_await WaitFrame{};
  }
  if (onComplete) onComplete();
}
