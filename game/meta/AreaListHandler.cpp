/*
 * Builds one card per area plus a closing one, refills them from the player's progress at each
 * opening, and scales the overlay in and out. Configure comes first: it stores the controller the
 * cards are filled from, creates the cards and opens the list once off screen. A card's tap leads
 * either to a preview, which is copied from the area's template and built layer by layer, or back
 * to the menu. One preview exists at a time.
 */
#include "game/meta/AreaListHandler.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/AudioSettings.h"
#include "game/localisation/LocaleService.h"
#include "game/meta/MetaController.h"

namespace {
// Used both for the scale tween and for the waits that must outlast it, so the two stay in step.
constexpr float kScaleSeconds = 0.2f;
constexpr float kPreviewStep = 0.5f;
// Off screen while the list lays itself out once.
constexpr float kPreloadX = 10000;

std::string Localized(const std::string& key) {
  return Core::Services::LocaleService::Instance().GetString(key);
}
}  // namespace

void AreaListHandler::Configure(MetaController* metaController) {
  _metaController = metaController;
  InstantiateListItems();
  // The layout routine runs on a separate host, because Hide deactivates this object before the
  // routine reaches its last step, which puts the list back in place.
  if (auto* host = ActiveObject::Instance()) _preload = host->StartCoroutine(Preload());
}

void AreaListHandler::InstantiateListItems() {
  for (const auto& item : _items) {
    if (item) Destroy(item->gameObject());
  }
  _items.clear();
  const MetaSettings* settings = _metaController ? _metaController->Settings.get() : nullptr;
  // Three areas give four cards: indexes 0 to 2 are areas and 3 is the coming-soon card.
  const int count = (settings ? static_cast<int>(settings->Areas.size()) : 0) + 1;
  for (int i = 0; i < count; ++i) {
    GameObject* copy = Instantiate(_itemTemplate, _content.get());
    auto* item = copy ? copy->GetComponent<AreaListItem>() : nullptr;
    if (!item) {
      Debug::LogError("AreaListHandler: the card template makes no AreaListItem");
      if (copy) Destroy(copy);
      return;
    }
    // Each new card goes before the earlier ones, so area 0 ends up as the last sibling. _items
    // keeps the area order, so index and area id stay equal.
    copy->transform()->SetAsFirstSibling();
    _items.emplace_back(item);
    // The coming-soon card comes last and gets neither a divider nor callbacks.
    if (i == count - 1) continue;
    if (GameObject* divider = Instantiate(_dividerTemplate, _content.get())) {
      divider->transform()->SetAsFirstSibling();
    }
    // Each card answers with its own area.
    const Ref<AreaListHandler> self(this);
    item->SetButtonCallback(
        [self, i] {
          if (self) self->ShowArea(i);
        },
        [self] {
          if (auto* meta = MetaController::Instance()) meta->DeactivateFade();
          if (self) self->Hide();
        });
  }
}

Routine AreaListHandler::Preload() {
  const Ref<AreaListHandler> self(this);
  auto* list = transform();
  list->localPosition.x = kPreloadX;
  Open(false);
  co_await WaitSeconds{kScaleSeconds};
  if (!self) co_return;
  if (_content) {
    const Vector2 at = _content->anchoredPosition();
    // Resets the vertical scroll offset once the opening tween has had its time; the next frame
    // passes before the list is hidden.
    _content->SetAnchoredPosition({at.x, 0});
  }
  co_await WaitFrame{};
  if (!self) co_return;
  Hide();
  // The list stays off screen until the closing tween is over, so the player doesn't see it
  // shrink.
  co_await WaitSeconds{kScaleSeconds};
  if (self) self->transform()->localPosition.x = 0;
}

void AreaListHandler::TweenScale(float to, std::function<void()> onComplete) {
  // The running tween is stopped first, so that an opening and a closing don't drive the scale at
  // the same time.
  Tweens::Kill(transform());
  Tween tween = Tweens::Scale(transform(), Vector3(to, to, 1), kScaleSeconds);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

void AreaListHandler::Show(bool withScroll) {
  // The player may ask for the list while it is still being laid out off screen: the layout
  // stops there, so that it does not hide the list again (and the scroll with its input block).
  if (auto* host = ActiveObject::Instance(); host && _preload.task().lock()) {
    host->StopCoroutine(_preload);
    transform()->localPosition.x = 0;
  }
  Open(withScroll);
}

void AreaListHandler::Open(bool withScroll) {
  transform()->localScale = Vector3(0, 0, 1);
  gameObject()->SetActive(true);
  // Progress may have changed since the last opening, so the cards are refilled before the list
  // grows into view.
  RefreshItemContent();
  if (withScroll) {
    IsFirstOpenInSession = false;
    StartCoroutine(ShowWithScrolling());
    return;
  }
  TweenScale(1);
}

void AreaListHandler::Hide() {
  // The object is deactivated only when the tween ends, which keeps the closing visible. The list
  // may be gone by then, hence the checked reference.
  TweenScale(0, [self = Ref<AreaListHandler>(this)] {
    if (self) self->gameObject()->SetActive(false);
  });
}

void AreaListHandler::HideButtonPressed() {
  AudioSettings::Play(SoundTypes::Button);
  if (auto* meta = MetaController::Instance()) meta->HideAreaList();
}

void AreaListHandler::RefreshItemContent() {
  const MetaController* meta = _metaController.get();
  if (!meta || !meta->Settings) return;
  const MetaSettings& settings = *meta->Settings;
  const int areas = static_cast<int>(settings.Areas.size());
  for (int a = 0; a < static_cast<int>(_items.size()); ++a) {
    AreaListItem* item = _items[a].get();
    if (!item) continue;
    const std::string number = Format(Localized(_localizationNameKey), a + 1);
    if (a >= areas) {
      item->Blocked(_blockedPreview, _blockedHeader, Localized(_comingSoonTittleKey), number);
      continue;
    }
    const AreaSettings& area = settings.Areas[a];
    const std::string title = Localized(area.AreaTittleKey);
    const int completed = meta->GetCompletedCount();
    const bool current = a == meta->AreaId;
    // The current area counts as finished once all its stages are bought, even though AreaId has
    // not moved on. With AreaId 2 and 5 of 5 stages, cards 0 to 2 are complete; with 4 of 5, card
    // 2 is in progress.
    if (a < meta->AreaId || (current && completed == area.StageCount)) {
      item->Completed(area.Atlas->GetSprite(settings.PreviewDoneName), _completedHeader, title,
                      number);
    } else if (current) {
      item->InProgress(area.Atlas->GetSprite(settings.PreviewColorName), _activeHeader, title,
                       number, completed, area.StageCount);
    } else {
      item->Blocked(area.Atlas->GetSprite(settings.PreviewGreyName), _blockedHeader, title, number);
    }
  }
}

Routine AreaListHandler::ShowWithScrolling() {
  const Ref<AreaListHandler> self(this);
  // Input stays blocked through the opening and the scroll; the release is the routine's last
  // step.
  if (auto* meta = MetaController::Instance()) meta->ActivateRaycastBlocking();
  TweenScale(1);
  co_await WaitSeconds{kScaleSeconds};
  // The curve runs from the top of the list (1) to the player's current area (0).
  const float current = CurrentAreaScrollPosition();
  for (float t = 0; t <= _scrollDuration; t += Time::deltaTime) {
    if (_scrollView && _scrollDuration > 0) {
      // The share blends between the two ends: with the current area at 0.4, a share of 1 gives 1,
      // 0.5 gives 0.7 and 0 gives 0.4.
      const float share = _scrollingSpeedCurve.Evaluate(t / _scrollDuration);
      _scrollView->SetVerticalNormalizedPosition(current + (1 - current) * share);
    }
    co_await WaitFrame{};
  }
  if (auto* meta = MetaController::Instance()) meta->DeactivateRaycastBlocking();
}

float AreaListHandler::CurrentAreaScrollPosition() const {
  const int area = _metaController ? _metaController->AreaId : 0;
  if (!_content || !_scrollView || area < 0 || area >= static_cast<int>(_items.size()) ||
      !_items[area]) {
    return 0;
  }
  const auto* viewport = static_cast<const RectTransform*>(_scrollView->transform());
  const float scale = _content->lossyScale().y;
  const float contentHeight = _content->rect().height;
  const float viewHeight = viewport->rect().height;
  // Content that fits the view has nothing to scroll, so the top is returned. This also keeps both
  // divisions below away from zero.
  if (contentHeight <= viewHeight || scale <= 0) return 1;
  const float top = _content->GetWorldCorners()[1].y;
  const auto* card = static_cast<const RectTransform*>(_items[area]->transform());
  const auto corners = card->GetWorldCorners();
  // The distance from the content's top edge to the card's centre, turned from world units into
  // the content's own units to match the heights.
  const float fromTop = (top - (corners[0].y + corners[1].y) / 2) / scale;
  // Half a view is taken off to centre the card, and the clamp keeps the ends of the list in
  // range. With content 2000 high, a view of 800 and a card centre 1000 down, the offset is 600 of
  // 1200 and the result 0.5.
  const float offset = std::clamp(fromTop - viewHeight / 2, 0.f, contentHeight - viewHeight);
  return 1 - offset / (contentHeight - viewHeight);
}

void AreaListHandler::DestroyPreview() {
  // The build routine belongs to this list and not to the picture, so it is stopped separately.
  // Clearing the handle and the reference makes a repeated call harmless.
  StopCoroutine(_previewBuild);
  _previewBuild = {};
  if (_layersContainer) Destroy(_layersContainer->gameObject());
  _layersContainer = nullptr;
}

void AreaListHandler::ShowArea(int areaId) {
  const MetaController* meta = _metaController.get();
  if (!meta || !meta->Settings || areaId < 0 ||
      areaId >= static_cast<int>(meta->Settings->Areas.size())) {
    return;
  }
  // The previous preview goes before the new one is copied, so a second tap can't leave two
  // pictures building.
  DestroyPreview();
  const AreaSettings& area = meta->Settings->Areas[areaId];
  Transform* parent = _areaPreviewBackground ? _areaPreviewBackground->transform() : transform();
  GameObject* copy = Instantiate(area.areaTemplate, parent);
  auto* preview = copy ? copy->GetComponent<AreaLayersContainer>() : nullptr;
  if (!preview) {
    Debug::LogError("AreaListHandler: the picture of area '" + area.AreaTittleKey +
                    "' has no AreaLayersContainer");
    if (copy) Destroy(copy);
    return;
  }
  // As first sibling the picture lies behind the background's other children.
  copy->transform()->SetAsFirstSibling();
  preview->Initialize();
  _layersContainer = preview;
  if (_areaPreviewBackground) {
    _areaPreviewBackground->SetSprite(area.Atlas->GetSprite(meta->Settings->BackgroundName));
  }
  if (_areaPreviewContainer) _areaPreviewContainer->SetActive(true);
  _previewBuild = StartCoroutine(ActivateLayersAsync(preview));
}

Routine AreaListHandler::ActivateLayersAsync(Ref<AreaLayersContainer> preview) {
  const int layers = preview ? preview->LayerCount() : 0;
  // Ids run from 0 to the largest, and an id without a piece still takes its half second. The loop
  // ends early when the picture is destroyed.
  for (int i = 0; i < layers && preview; ++i) {
    auto* meta = MetaController::Instance();
    // With no callback each layer only starts its build, with neither sparkles nor a wait, so
    // builds longer than the step overlap. The routine runs on the picture it animates.
    preview->StartCoroutine(preview->ActivateLayerAsync(
        meta ? meta->Components().layerStarsVfxPool : Ref<VFXPool>(), i, true, nullptr));
    co_await WaitSeconds{kPreviewStep};
  }
}

void AreaListHandler::HideArea() {
  AudioSettings::Play(SoundTypes::Button);
  // Ends the list's own routines before the picture they work on is destroyed.
  StopAllCoroutines();
  DestroyPreview();
  // The previewed area's pictures are let go with it.
  if (_areaPreviewBackground) _areaPreviewBackground->SetSprite(nullptr);
  if (_areaPreviewContainer) _areaPreviewContainer->SetActive(false);
}
