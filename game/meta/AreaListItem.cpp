/*
 * Shows one area's card in one of three states and routes its taps. Completed, InProgress and
 * Blocked all go through Fill, which stores the state and sets pictures, texts and decorations. A
 * tap then reads the stored state to choose the callback, so callbacks set once stay right when
 * the card is refilled.
 */
#include "game/meta/AreaListItem.h"

#include "engine/text/Format.h"
#include "game/foundation/AudioSettings.h"

namespace {
void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }
}  // namespace

// Call it once per card: each call replaces the callbacks but adds another listener to the button.
void AreaListItem::SetButtonCallback(std::function<void()> callback,
                                     std::function<void()> progressCallback) {
  _onCompleteClick = std::move(callback);
  _onProgressClick = std::move(progressCallback);
  if (!_showButton) return;
  _showButton->onClick.AddListener([self = Ref<AreaListItem>(this)] {
    if (self) self->OnButtonClick();
  });
}

void AreaListItem::OnButtonClick() {
  switch (_state) {
    case AreaItemState::InProgress:
      PlayButtonSound();
      if (_onProgressClick) _onProgressClick();
      break;
    case AreaItemState::Complete:
      PlayButtonSound();
      if (_onCompleteClick) _onCompleteClick();
      break;
    // A blocked card ignores the tap without a sound. This is also the initial state, so a card
    // not yet filled does the same.
    case AreaItemState::Blocked:
      break;
  }
}

void AreaListItem::Fill(AreaItemState state, std::shared_ptr<Sprite> mainSprite,
                        std::shared_ptr<Sprite> tittleSprite, const std::string& areaTittle,
                        const std::string& areaNumberText) {
  _state = state;
  if (_backgroundImage) _backgroundImage->SetSprite(std::move(mainSprite));
  if (_tittleImage) _tittleImage->SetSprite(std::move(tittleSprite));
  if (_areaTittleText) _areaTittleText->SetText(areaTittle);
  if (_areaNumberText) _areaNumberText->SetText(areaNumberText);
  // Each decoration is switched on or off every time, so nothing of the previous state remains
  // when a card is reused.
  if (_blockObject) _blockObject->SetActive(state == AreaItemState::Blocked);
  if (_progressStateObject) _progressStateObject->SetActive(state == AreaItemState::InProgress);
  if (_completeStateObject) _completeStateObject->SetActive(state == AreaItemState::Complete);
}

void AreaListItem::Completed(std::shared_ptr<Sprite> mainSprite,
                             std::shared_ptr<Sprite> tittleSprite, const std::string& areaTittle,
                             const std::string& areaNumberText) {
  Fill(AreaItemState::Complete, std::move(mainSprite), std::move(tittleSprite), areaTittle,
       areaNumberText);
}

void AreaListItem::InProgress(std::shared_ptr<Sprite> mainSprite,
                              std::shared_ptr<Sprite> tittleSprite, const std::string& areaTittle,
                              const std::string& areaNumberText, int getUpgradedCount,
                              int stageCount) {
  Fill(AreaItemState::InProgress, std::move(mainSprite), std::move(tittleSprite), areaTittle,
       areaNumberText);
  if (_progressBar) {
    const float share =
        stageCount > 0 ? static_cast<float>(getUpgradedCount) / static_cast<float>(stageCount) : 0;
    _progressBar->SetProgress(share, Format("{0}/{1}", getUpgradedCount, stageCount));
  }
}

void AreaListItem::Blocked(std::shared_ptr<Sprite> mainSprite, std::shared_ptr<Sprite> tittleSprite,
                           const std::string& areaTittle, const std::string& areaNumberText) {
  Fill(AreaItemState::Blocked, std::move(mainSprite), std::move(tittleSprite), areaTittle,
       areaNumberText);
}
