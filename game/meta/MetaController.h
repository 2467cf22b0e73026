#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/meta/AreaLayersContainer.h"
#include "game/meta/GoalUIItem.h"
#include "game/meta/MetaSettings.h"
#include "game/meta/QuestQueue.h"

// The meta layer on the menu: the current area's picture, built layer by layer; the goal cards,
// each buying one layer for stars; the hints an area pays when its last layer is bought; and the
// move to the next area.
//
// Its logic is here and in MetaController.cpp; the menu's view of it (popups, dimming, input
// blocking, button fades, texts, the star flight to a card) is drawn by the view operations in
// MetaControllerView.cpp, which have nothing to draw until the menu hands its interface over.
class MetaController : public Component {
 public:
  // The controller in the loaded scenes, inactive ones included; searched for again once the one
  // found has been destroyed.
  static MetaController* Instance();

  // Where the current area's picture is copied into the scene.
  Ref<Transform> _layersContainer;
  Ref<QuestQueue> _queue;
  // A purchase skips the star check and spends nothing.
  bool _isTesting = false;
  std::shared_ptr<MetaSettings> Settings;

  // The current area, an index into Settings->Areas.
  int AreaId = 0;
  // Per layer id of the current area: bought.
  std::vector<bool> finishedLayers;

  // False only when the last area is fully built: then the level-complete window awards no more
  // stars. True also while a completed area waits for the move to the next one.
  bool IsHaveUpgrades();
  // The upgrade badge's count: 0, 1 or 2.
  int GetUpgradesCount();
  int GetCompletedCount() const;
  // The hints the current area pays.
  int GetHintCount() const;
  AreaLayersContainer* currentAreaContainer() const { return _currentAreaContainer.get(); }

  // The menu's first show: loads the area's state and builds its picture, bought layers shown.
  void ActivateMeta();
  // Opens the upgrades popup: the first time it deals the cards, later it completes the card
  // that was bought.
  void ShowPopup();
  // A card's buy button.
  void TryingUpgradeMeta(GoalUIItem* item);
  // Tops the open cards up.
  void CheckEnoughActiveQuests();
  // The new-area popup's open control: the next area, its layers all unbought.
  void OpenNewArea();

  // The area's build replayed in the area-complete popup, one layer id every 0.5 s.
  Routine BuildingAnimation();
  // Stops every routine of the controller and puts every piece in its finished pose.
  void AbortBuildingAnimation();

  // View operations, called by the logic above, the menu window, the tutorial and the popups.
  void RefreshComponents();
  void CheckNotification(bool useFading);
  void ActivateUI();
  void DeactivateUI();
  void ActivateRaycastBlocking();
  void DeactivateRaycastBlocking();
  void DeactivateFade();
  void ClosePopup();
  void FadeUIPopup();
  void ShowNotEnoughPopup();
  void ActivateOrDisableChestHint(bool isInstant);
  void DisableChestHint(bool isInstant);
  void HideNewAreaPopup(bool withSound);
  void FinishBuildLayer();

 private:
  const AreaSettings* CurrentArea() const;
  // Reads the area index and the bought layers; false, logged, without settings or user data.
  bool InitializeData();
  bool IsAllLayerUpgraded() const;
  bool IsUpgradable(int area, int layerId) const;
  std::vector<int> GetIdsToSpawn(int countToSpawn) const;
  bool IsHaveOpenCard(int layerId) const;
  bool IsHavePrevRequirmentAndDone(int layerId) const;
  void ActivateQuests(const std::vector<int>& ids);
  void CheckQuestsWasPressed();
  void OnQuestCompleteAnimation();
  void AreaComplete();

  // The purchase's changes, stars spent, layer row and user record saved in one transaction;
  // false, with everything as it was, when it did not reach the file.
  bool StoreUpgrade(GoalUIItem& card, int price);
  void SpendStars(int price);
  void UpgradeMeta(GoalUIItem& card);
  void OnStarTransitionComplete();
  Routine DelayedClosedPopup(float delay);
  void UpgradeAnimationFinish();
  Routine QuestCompleteVfxRoutine();
  // The move's changes, layer rows reset and user record saved in one transaction.
  bool StoreNewArea();
  Routine AsyncOpenNewArea();

  void CreateLayerContainer();
  void DestroyLayers();
  void AddNewLayer(int layerId, bool withAnimation, std::function<void()> onComplete);

  // The view's share of the logic's steps (MetaControllerView.cpp).
  bool IsChestHintShown() const;
  void ShowPopupView();
  void StartMenuTutorial();
  void ConfigureAreaList();
  void FlyStarToCard(GoalUIItem& card);
  AreaLayersContainer::Sparkle LayerSparkle();
  void ShowAreaCompletePopup();
  Routine PlayNewAreaOpenAnimation();
  void PlayNewAreaExplosion();

  static inline Ref<MetaController> _instance;

  Ref<GoalUIItem> _lastPressedGoal;
  Ref<AreaLayersContainer> _currentAreaContainer;
  bool _isDataInitialized = false;
  bool _isAreaFinished = false;
  bool _firstPopupOpen = true;
};
