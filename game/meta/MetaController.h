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
#include "game/meta/MenuComponents.h"
#include "game/meta/MetaSettings.h"
#include "game/meta/QuestQueue.h"

class AreaListHandler;

// The meta layer on the menu: the current area's picture, built layer by layer; the goal cards,
// each buying one layer for stars; the hints an area pays when its last layer is bought; and the
// move to the next area.
//
// Its logic is in MetaController.cpp; the menu's view of it (popups, dimming, input blocking,
// button fades, the chest hint, texts, the star flight to a card) is in MetaControllerView.cpp
// and draws on the interface the menu window hands over with Configure.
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

  // The menu's first show, before ActivateMeta: the menu's interface, the area list among the
  // controller's children, and the card queue.
  void Configure(const MenuComponents& components);
  const MenuComponents& Components() const { return _components; }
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
  void RenderMetaButton();
  void RenderMetaPopup();
  void ChangeLocalizationText();
  void CheckNotification(bool useFading);
  // The menu's buttons fade out for a build and back in after it.
  void ActivateUI();
  void DeactivateUI();
  void ActivateSettingsButton();
  void DeactivateSettingsButton();
  void ActivateRaycastBlocking();
  void DeactivateRaycastBlocking();
  // Dims what lies below a popup; under fadeParent when one is given.
  void ActivateFade(Transform* fadeParent = nullptr);
  void DeactivateFade();
  void ClosePopup();
  // The upgrades popup's close control.
  void ClosePopupButtonPressed();
  void FadeUIPopup();
  void ShowNotEnoughPopup();
  // The not-enough popup's close control.
  void HideNotEnoughPopupWithAnim();
  void HideNotEnoughPopup();
  void HideAllPopups();
  // Without isInstant the hint scales in or out, once the menu tutorial is over.
  void ActivateOrDisableChestHint(bool isInstant);
  void DisableChestHint(bool isInstant);
  bool isChestHintOpening = false;
  // The area-list buttons; the list's close control comes back through HideAreaList.
  void ShowAreaList();
  void HideAreaList();
  // The new-area button.
  void OpenNewAreaPopup();
  void HideNewAreaPopup(bool withSound);
  // The end of the build replay in the area-complete popup.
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
  // The menu tutorial's first step, on the routine host, once the level-complete window began it.
  void StartMenuTutorial();
  void ConfigureAreaList();
  void FlyStarToCard(GoalUIItem& card);
  void ShowAreaCompletePopup();
  Routine PlayNewAreaOpenAnimation();
  void PlayNewAreaExplosion();
  // The menu's play button waits for the next level pack.
  bool IsPlayButtonOffline() const;

  static inline Ref<MetaController> _instance;

  MenuComponents _components;
  Ref<AreaListHandler> _areaListHandler;
  Ref<GoalUIItem> _lastPressedGoal;
  Ref<AreaLayersContainer> _currentAreaContainer;
  // Bumped by every fade-in, so that the end of a fade-out it overtook hides nothing.
  int _buttonsFadeRun = 0;
  int _settingsFadeRun = 0;
  bool _isDataInitialized = false;
  bool _isAreaFinished = false;
  bool _firstPopupOpen = true;
};
