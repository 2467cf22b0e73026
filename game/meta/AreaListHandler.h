#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "game/meta/AreaLayersContainer.h"
#include "game/meta/AreaListItem.h"

class MetaController;

// The area list: a scrolling overlay of the menu with a card for every area and a closing
// coming-soon card. Finished areas can be previewed: their picture builds itself layer by layer.
class AreaListHandler : public Component {
 public:
  // Holds the cards and dividers.
  Ref<RectTransform> _content;
  Ref<ScrollRect> _scrollView;
  Ref<GameObject> _areaPreviewContainer;
  // The previewed area's picture is copied under it.
  Ref<Image> _areaPreviewBackground;
  Prefab _dividerTemplate;
  Prefab _itemTemplate;
  std::shared_ptr<Sprite> _activeHeader;
  std::shared_ptr<Sprite> _completedHeader;
  std::shared_ptr<Sprite> _blockedHeader;
  std::shared_ptr<Sprite> _blockedPreview;
  // Formatted with the area's number.
  std::string _localizationNameKey;
  std::string _comingSoonTittleKey;
  // The scroll of the first opening, by normalised time: 1 is the top of the list and 0 the
  // player's current area.
  float _scrollDuration = 1;
  AnimationCurve _scrollingSpeedCurve;
  bool IsFirstOpenInSession = true;

  void Configure(MetaController* metaController);
  void Show(bool withScroll);
  void Hide();
  // The list's close control.
  void HideButtonPressed();
  // A finished area's card.
  void ShowArea(int AreaId);
  // The preview's close control.
  void HideArea();

  const std::vector<Ref<AreaListItem>>& items() const { return _items; }
  AreaLayersContainer* preview() const { return _layersContainer.get(); }

 private:
  void InstantiateListItems();
  void Open(bool withScroll);
  void RefreshItemContent();
  Routine Preload();
  Routine ShowWithScrolling();
  // The scroll view's vertical position that brings the current area's card to the middle.
  float CurrentAreaScrollPosition() const;
  Routine ActivateLayersAsync(Ref<AreaLayersContainer> preview);
  void TweenScale(float to, std::function<void()> onComplete = nullptr);
  // The preview goes, and with it the routine still building it.
  void DestroyPreview();

  std::vector<Ref<AreaListItem>> _items;
  Ref<MetaController> _metaController;
  Ref<AreaLayersContainer> _layersContainer;
  RoutineHandle _previewBuild;
  RoutineHandle _preload;
};
