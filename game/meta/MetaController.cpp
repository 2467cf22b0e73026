/*
 * Drives the meta layer: it loads the player's progress in the current area, deals goal cards,
 * sells layers for stars and moves on to the next area. AreaId and finishedLayers mirror the
 * stored progress and steer nearly every decision, so ActivateMeta loads them before it builds the
 * picture. A purchase goes from TryingUpgradeMeta through StoreUpgrade to the star flight, then
 * OnStarTransitionComplete closes the popup and builds the layer. Both purchases and area moves
 * change memory first, save in one transaction and restore the old values if the commit fails.
 */
#include "game/meta/MetaController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/foundation/AudioSettings.h"
#include "game/meta/AreaListHandler.h"
#include "game/persistence/UserDBManager.h"
#include "game/persistence/UserDBTransaction.h"
#include "game/services/AnalyticsService.h"

namespace {
constexpr float kClosePopupDelay = 0.5f;
constexpr float kBuildReplayStep = 0.5f;

UserRecord& User() { return UserDBManager::user->Current(); }
}  // namespace

// The search runs only while no controller is cached, and the result is null when none is found.
MetaController* MetaController::Instance() {
  if (!_instance) _instance = FindObjectOfType<MetaController>(true);
  return _instance.get();
}

const AreaSettings* MetaController::CurrentArea() const {
  if (!Settings || AreaId < 0 || AreaId >= static_cast<int>(Settings->Areas.size())) return nullptr;
  return &Settings->Areas[AreaId];
}

// Reloads AreaId and finishedLayers from the user data. On failure it returns false before
// touching either, and callers must then not use CurrentArea() unchecked.
bool MetaController::InitializeData() {
  if (!Settings || Settings->Areas.empty()) {
    Debug::LogError("MetaController: no meta settings with areas");
    return false;
  }
  if (!UserDBManager::WasInited() || !UserDBManager::user || !UserDBManager::userMetaData) {
    Debug::LogError("MetaController: the user data is not loaded");
    return false;
  }
  const int stored = User().currentMetaArea.GetValue();
  const int last = static_cast<int>(Settings->Areas.size()) - 1;
  // With 5 areas a stored 7 becomes 4. The user record itself is not corrected here.
  AreaId = std::clamp(stored, 0, last);
  if (AreaId != stored) {
    const std::string message =
        "MetaController: the stored area {0} is not one of areas 0..{1}; "
        "area {2} is shown";
    Debug::LogError(Format(message, stored, last, AreaId));
  }
  const int stageCount = CurrentArea()->StageCount;
  finishedLayers.assign(stageCount, false);
  for (int k = 0; k < stageCount; ++k) {
    finishedLayers[k] = UserDBManager::userMetaData->GetMetaData(k).IsDone;
  }
  _isDataInitialized = true;
  return true;
}

int MetaController::GetCompletedCount() const {
  return static_cast<int>(std::count(finishedLayers.begin(), finishedLayers.end(), true));
}

// An area with no layers counts as fully upgraded, since 0 equals 0.
bool MetaController::IsAllLayerUpgraded() const {
  return GetCompletedCount() == static_cast<int>(finishedLayers.size());
}

int MetaController::GetHintCount() const {
  const AreaSettings* area = CurrentArea();
  return area ? area->RewardHintCount : 0;
}

// False only when the last area is complete. A finished earlier area still yields true, because
// the next area remains to be opened.
bool MetaController::IsHaveUpgrades() {
  // The level-complete window can ask before the menu has loaded the area.
  if (!_isDataInitialized && !InitializeData()) return false;
  const bool lastArea = static_cast<int>(Settings->Areas.size()) == AreaId + 1;
  return !(lastArea && IsAllLayerUpgraded());
}

// Checks upper bounds only, so callers must pass ids that are not negative.
bool MetaController::IsUpgradable(int area, int layerId) const {
  return area < static_cast<int>(Settings->Areas.size()) &&
         layerId < Settings->Areas[area].StageCount;
}

// Gives 0, 1 or 2. It is 0 when no unfinished layer is affordable; otherwise the first two
// unfinished layers are priced together. With costs 1, 2, 3 and nothing built, 2 stars give 1
// because the pair costs 3, and 3 stars give 2.
int MetaController::GetUpgradesCount() {
  if (!_isDataInitialized && !InitializeData()) return 0;
  const int stars = User().starsCount.GetValue();
  // Priced by layer id here, not by the order in which the cards are shown.
  const std::vector<int>& costs = CurrentArea()->Costs;
  int affordable = 0;
  for (int k = 0; k < static_cast<int>(finishedLayers.size()); ++k) {
    if (!finishedLayers[k] && IsUpgradable(AreaId, k) && stars >= costs[k]) ++affordable;
  }
  if (affordable <= 0) return 0;
  int total = 0;
  int count = 0;
  for (int k = 0; k < static_cast<int>(finishedLayers.size()) && count < 2; ++k) {
    if (finishedLayers[k] || !IsUpgradable(AreaId, k)) continue;
    total += costs[k];
    ++count;
  }
  return stars < total ? 1 : count;
}

void MetaController::Configure(const MenuComponents& components) {
  _components = components;
  _areaListHandler = GetComponentInChildren<AreaListHandler>(true);
  if (_queue) {
    // The queue's callbacks hold a Ref and test it, so a call that comes after the controller is
    // gone does nothing.
    _queue->Configure(
        [self = Ref<MetaController>(this)](GoalUIItem* card) {
          if (self) self->TryingUpgradeMeta(card);
        },
        [self = Ref<MetaController>(this)] {
          if (self) self->CheckEnoughActiveQuests();
        });
  }
}

void MetaController::ActivateMeta() {
  _firstPopupOpen = true;
  if (!InitializeData()) return;
  if (IsChestHintShown()) ActivateOrDisableChestHint(false);
  DeactivateRaycastBlocking();
  RefreshComponents();
  // The container has to exist before the loop below: without one AddNewLayer returns without
  // showing anything. Finished layers are then placed without their build animation.
  CreateLayerContainer();
  for (int k = 0; k < static_cast<int>(finishedLayers.size()); ++k) {
    if (finishedLayers[k]) AddNewLayer(k, false, nullptr);
  }
  if (!User().isMenuTutorialComplete) StartMenuTutorial();
  ConfigureAreaList();
}

void MetaController::CheckEnoughActiveQuests() {
  if (!_queue || !_isDataInitialized) {
    Debug::LogError("MetaController: cards are dealt only after the meta layer is activated");
    return;
  }
  // Until the menu tutorial is complete one card is requested at a time, whatever number is
  // already open. Afterwards only the free slots are filled: a maximum of 3 with 1 open asks for
  // 2.
  const int countToSpawn =
      User().isMenuTutorialComplete ? Settings->MaximumActiveGoal - _queue->ActiveCount() : 1;
  std::vector<int> ids = GetIdsToSpawn(countToSpawn);
  if (!ids.empty()) ActivateQuests(ids);
}

// Collects the lowest layer ids that are unfinished, have no open card and are not blocked by a
// prerequisite. It may return fewer than asked for, or none.
std::vector<int> MetaController::GetIdsToSpawn(int countToSpawn) const {
  std::vector<int> ids;
  // With every slot taken there is nothing to deal; a walk that waits for the list to reach 0
  // or less ids would take every layer.
  if (countToSpawn <= 0) return ids;
  for (int k = 0; k < static_cast<int>(finishedLayers.size()); ++k) {
    if (finishedLayers[k] || IsHaveOpenCard(k)) continue;
    if (!IsHavePrevRequirmentAndDone(k)) ids.push_back(k);
    if (static_cast<int>(ids.size()) == countToSpawn) break;
  }
  return ids;
}

bool MetaController::IsHaveOpenCard(int layerId) const {
  for (GoalUIItem* card : _queue->GetActiveQuests()) {
    if (card->LayerId == layerId) return true;
  }
  return false;
}

// True means the layer is blocked: at least one prerequisite inside the area is still unfinished.
// Without a container no prerequisites are known, so nothing is blocked.
bool MetaController::IsHavePrevRequirmentAndDone(int layerId) const {
  if (!_currentAreaContainer) return false;
  for (int required : _currentAreaContainer->GetPrevRequierement(layerId)) {
    // An id outside the area (logged with the settings) could never be bought, so it blocks
    // nothing.
    if (required >= 0 && required < static_cast<int>(finishedLayers.size()) &&
        !finishedLayers[required]) {
      return true;
    }
  }
  return false;
}

// Needs loaded data, since CurrentArea() is dereferenced unchecked. Stopping early, for lack of a
// price, a goal or a free card, leaves the cards dealt so far in place.
void MetaController::ActivateQuests(const std::vector<int>& ids) {
  const AreaSettings& area = *CurrentArea();
  const int completed = GetCompletedCount();
  // Read once before the loop, because taking cards from the queue may change its count; i
  // accounts for the cards dealt here.
  const int open = _queue->ActiveCount();
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
    const int k = ids[i];
    // The n-th card shown in the area, bought ones counted, costs Costs[n].
    const int costId = completed + open + i;
    if (costId >= static_cast<int>(area.Costs.size()) || k >= static_cast<int>(area.Goals.size())) {
      Debug::LogError(Format("MetaController: area '{0}' has no price or goal for card {1}",
                             area.AreaTittleKey, costId));
      return;
    }
    GoalUIItem* card = _queue->Pop();
    if (!card) return;
    LayoutElement* slot = _queue->PopLayoutElement();
    // Atlas sprites are named from 1, so layer 0 shows the sprite "1".
    card->SetItems(area.Atlas->GetSprite(std::to_string(k + 1)), std::to_string(area.Costs[costId]),
                   area.Goals[k], AreaId, k, costId, slot);
    card->Activate();
  }
}

void MetaController::ShowPopup() {
  ShowPopupView();
  // The first opening in an area deals the cards. Later openings look for a bought card that still
  // has to play its completion, with taps blocked until it ends.
  if (_firstPopupOpen) {
    _firstPopupOpen = false;
    CheckEnoughActiveQuests();
    return;
  }
  ActivateRaycastBlocking();
  CheckQuestsWasPressed();
}

void MetaController::CheckQuestsWasPressed() {
  GoalUIItem* card = _queue ? _queue->GetPressedItem() : nullptr;
  if (!card) {
    DeactivateRaycastBlocking();
    return;
  }
  card->StartCompleteAnimation([self = Ref<MetaController>(this)] {
    if (self) self->OnQuestCompleteAnimation();
  });
}

void MetaController::OnQuestCompleteAnimation() {
  DeactivateRaycastBlocking();
  // The flag is cleared once the area-complete popup has been shown, so another end event from the
  // card's clip does not show it again.
  if (!_isAreaFinished) return;
  AreaComplete();
  _isAreaFinished = false;
}

void MetaController::AreaComplete() {
  ShowAreaCompletePopup();
  ClosePopup();
  DeactivateFade();
}

// Every check comes before StoreUpgrade, so a refused click changes no stars or layers. In testing
// mode the price stays 0 and neither price nor balance is checked.
void MetaController::TryingUpgradeMeta(GoalUIItem* card) {
  if (!card) return;
  AudioSettings::Play(SoundTypes::Button);
  DisableChestHint(false);
  if (!_isDataInitialized) {
    Debug::LogError("MetaController: a card was bought before the meta layer was activated");
    return;
  }
  if (card->LayerId < 0 || card->LayerId >= static_cast<int>(finishedLayers.size()) ||
      finishedLayers[card->LayerId]) {
    // Paid for already: a second purchase would spend the stars, and credit the hints, twice.
    Debug::LogWarning(
        Format("MetaController: layer {0} of area {1} is not for sale", card->LayerId, AreaId));
    return;
  }
  int price = 0;
  if (!_isTesting) {
    const bool priced = card->Area >= 0 && card->Area < static_cast<int>(Settings->Areas.size()) &&
                        card->CostId >= 0 &&
                        card->CostId < static_cast<int>(Settings->Areas[card->Area].Costs.size());
    if (!priced) {
      Debug::LogError(
          Format("MetaController: card {0} of area {1} has no price", card->CostId, card->Area));
      return;
    }
    price = Settings->Areas[card->Area].Costs[card->CostId];
    if (User().starsCount.GetValue() < price) {
      ShowNotEnoughPopup();
      return;
    }
  }
  if (!StoreUpgrade(*card, price)) return;
  UpgradeMeta(*card);
  // Taps stay blocked through the star flight and the closing of the popup; DelayedClosedPopup
  // releases them.
  ActivateRaycastBlocking();
}

void MetaController::SpendStars(int price) {
  UserRecord& user = User();
  user.starsCount = SafeInt(user.starsCount.GetValue() - price);
}

// Expects an unfinished layer and an affordable price, both checked by the caller. Returns true
// only when the layer's row and the user record were committed together; with 5 stars and a price
// of 3 that leaves 2, while a failed commit puts the 5 back.
bool MetaController::StoreUpgrade(GoalUIItem& card, int price) {
  UserRecord& user = User();
  const SafeInt stars = user.starsCount;
  const SafeInt hints = user.hintsCount;
  const bool newAreaCanChange = user.newAreaCanChange;
  const int k = card.LayerId;

  if (!_isTesting) SpendStars(price);
  // Must precede the IsAllLayerUpgraded test, which has to count this layer to recognise the last
  // purchase.
  finishedLayers[k] = true;
  if (IsAllLayerUpgraded()) {
    // The reward is credited with the last layer, before any chest is shown.
    _isAreaFinished = true;
    user.newAreaCanChange = true;
    user.hintsCount = SafeInt(user.hintsCount.GetValue() + CurrentArea()->RewardHintCount);
  }
  card.WasClicked = true;

  UserDBTransaction transaction(UserDBManager::database.get());
  transaction.Save([k] { UserDBManager::userMetaData->SaveMetaData(k, true); });
  transaction.Save([&user] { user.Save(); });
  if (transaction.Commit()) return true;

  // Memory goes back to what the file holds, so that no later save writes half of the purchase.
  user.starsCount = stars;
  user.hintsCount = hints;
  user.newAreaCanChange = newAreaCanChange;
  // A plain false is the old value, because the caller refuses layers that are already finished.
  finishedLayers[k] = false;
  _isAreaFinished = false;
  card.WasClicked = false;
  UserDBManager::userMetaData->GetMetaData(k).IsDone = false;
  Debug::LogError(Format("MetaController: buying layer {0} of area {1} was not saved and is undone",
                         k, AreaId));
  return false;
}

void MetaController::UpgradeMeta(GoalUIItem& card) {
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->MetaUpgraded(card.Area + 1, card.LayerId + 1);
  }
  // Remembered before the star takes off, because the steps after its landing find the bought card
  // through this field.
  _lastPressedGoal = &card;
  FlyStarToCard(card);
  RefreshComponents();
}

void MetaController::OnStarTransitionComplete() {
  if (_lastPressedGoal) _lastPressedGoal->QuestClicked();
  StartCoroutine(DelayedClosedPopup(kClosePopupDelay));
}

Routine MetaController::DelayedClosedPopup(float delay) {
  DeactivateUI();
  FadeUIPopup();
  co_await WaitSeconds{delay};
  ClosePopup();
  DeactivateFade();
  DeactivateRaycastBlocking();
  // If the card has gone there is no layer id to build from, but the interface hidden at the start
  // must still come back, so the finishing step is called directly.
  if (!_lastPressedGoal) {
    UpgradeAnimationFinish();
    co_return;
  }
  AddNewLayer(_lastPressedGoal->LayerId, true, [self = Ref<MetaController>(this)] {
    if (self) self->UpgradeAnimationFinish();
  });
}

void MetaController::UpgradeAnimationFinish() {
  ActivateUI();
  StartCoroutine(QuestCompleteVfxRoutine());
}

Routine MetaController::QuestCompleteVfxRoutine() {
  // The popup reopens at once so that the bought card completes and the chest follows.
  if (_isAreaFinished) {
    ShowPopup();
  } else {
    ActivateUI();
  }
  co_await WaitSecondsRealtime{2};
}

void MetaController::OpenNewArea() {
  if (!_isDataInitialized && !InitializeData()) return;
  const int next = AreaId + 1;
  if (next >= static_cast<int>(Settings->Areas.size())) {
    // The last area has no move to offer; the menu stays as it is, unlocked.
    Debug::LogWarning(
        Format("MetaController: area {0} is the last one; there is no next area", AreaId));
    return;
  }
  AudioSettings::Play(SoundTypes::Button);
  // The move is stored before any animation starts; if saving fails, the old area stays on screen.
  if (!StoreNewArea()) return;
  StartCoroutine(AsyncOpenNewArea());
}

// Layer rows are shared by all areas: row k always means layer k of the current one. Moving on
// therefore resets as many rows as the next area has layers, which are the ones InitializeData
// will read for it.
bool MetaController::StoreNewArea() {
  UserRecord& user = User();
  UserMetaDataTable& rows = *UserDBManager::userMetaData;
  const int previousArea = AreaId;
  const bool newAreaCanChange = user.newAreaCanChange;
  const SafeInt currentMetaArea = user.currentMetaArea;
  const std::vector<bool> previousLayers = finishedLayers;
  const int stageCount = Settings->Areas[previousArea + 1].StageCount;
  std::vector<bool> previousRows(stageCount, false);
  for (int id = 0; id < stageCount; ++id) {
    // Row ids start at 1, so layer 0 is row 1. A missing row is remembered as not done and skipped
    // when the old values are restored.
    if (auto* row = rows.GetObjectById(id + 1)) previousRows[id] = row->IsDone;
  }

  user.newAreaCanChange = false;
  AreaId = previousArea + 1;
  user.currentMetaArea = SafeInt(AreaId);
  finishedLayers.assign(stageCount, false);
  _firstPopupOpen = true;

  UserDBTransaction transaction(UserDBManager::database.get());
  for (int id = 0; id < stageCount; ++id) {
    transaction.Save([&rows, id] { rows.RestartMetaData(id); });
  }
  transaction.Save([&user] { user.Save(); });
  if (transaction.Commit()) return true;

  user.newAreaCanChange = newAreaCanChange;
  user.currentMetaArea = currentMetaArea;
  AreaId = previousArea;
  finishedLayers = previousLayers;
  for (int id = 0; id < stageCount; ++id) {
    if (auto* row = rows.GetObjectById(id + 1)) row->IsDone = previousRows[id];
  }
  Debug::LogError(Format("MetaController: the move to area {0} was not saved; staying in area {1}",
                         previousArea + 1, previousArea));
  return false;
}

Routine MetaController::AsyncOpenNewArea() {
  ActivateRaycastBlocking();
  co_await PlayNewAreaOpenAnimation();
  HideNewAreaPopup(false);
  co_await WaitSeconds{0.2f};
  DeactivateRaycastBlocking();
  PlayNewAreaExplosion();
  AudioSettings::Play(SoundTypes::FireworksSound);
  RefreshComponents();
  // AreaId already points to the new area, so the container created after this one is removed
  // shows the new picture. It starts with no layers added, as StoreNewArea cleared them all.
  DestroyLayers();
  CreateLayerContainer();
}

// Replays the building of the whole area, starting a layer every 0.5 s without waiting for the one
// before. With 3 layers the builds start at 0.5, 1.0 and 1.5 s and FinishBuildLayer runs at 2.0 s.
// Without a container it is still reached, after the first wait.
Routine MetaController::BuildingAnimation() {
  if (_currentAreaContainer) _currentAreaContainer->ResetAllToStartState();
  co_await WaitSeconds{kBuildReplayStep};
  const int layerCount = _currentAreaContainer ? _currentAreaContainer->LayerCount() : 0;
  for (int i = 0; i < layerCount; ++i) {
    AddNewLayer(i, true, nullptr);
    co_await WaitSeconds{kBuildReplayStep};
  }
  FinishBuildLayer();
}

void MetaController::AbortBuildingAnimation() {
  // Stops every routine of this controller, not just the replay. Layer builds run on the container
  // and are not reached by it, so they are brought to their end separately.
  StopAllCoroutines();
  if (_currentAreaContainer) _currentAreaContainer->FinishAllAnimations();
}

void MetaController::CreateLayerContainer() {
  const AreaSettings* area = CurrentArea();
  if (!area) return;
  GameObject* copy = Instantiate(area->areaTemplate, _layersContainer.get());
  auto* container = copy ? copy->GetComponent<AreaLayersContainer>() : nullptr;
  if (!container) {
    Debug::LogError("MetaController: the picture of area '" + area->AreaTittleKey +
                    "' has no AreaLayersContainer");
    // A copy without the component is removed again, and _currentAreaContainer keeps its earlier
    // value.
    if (copy) Destroy(copy);
    return;
  }
  _currentAreaContainer = container;
  container->Initialize();
}

void MetaController::DestroyLayers() {
  if (_currentAreaContainer) Destroy(_currentAreaContainer->gameObject());
  // Cleared at once, so later calls take their no-container path instead of using the one being
  // destroyed.
  _currentAreaContainer = nullptr;
}

void MetaController::AddNewLayer(int layerId, bool withAnimation,
                                 std::function<void()> onComplete) {
  if (!_currentAreaContainer) {
    // Nothing to build; the steps after the build still have to run.
    if (onComplete) onComplete();
    return;
  }
  _currentAreaContainer->StartCoroutine(_currentAreaContainer->ActivateLayerAsync(
      _components.layerStarsVfxPool, layerId, withAnimation, std::move(onComplete)));
}
