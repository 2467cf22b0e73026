/*
 * Runs the area-complete popup as a small state machine that clips and taps push forward in turn.
 * A tap moves the state on and starts a clip; the clip's callback then calls TryToContinue, which
 * does what the new state asks for, such as showing a prompt and listening for the next tap. The
 * last tap aborts the building animation and goes straight on to closing, with no clip between.
 * Callbacks hold a Ref to the popup and do nothing once it is gone.
 */
#include "game/meta/AreaCompletePopup.h"

#include "engine/core/GameObject.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/GameSettings.h"
#include "game/localisation/LocaleService.h"
#include "game/meta/MetaController.h"

namespace {
constexpr const char* kChestInit = "ChestInit";
constexpr const char* kChestOpening = "ChestOpening";
constexpr const char* kClaimReward = "ClaimReward";
}  // namespace

Image* AreaCompletePopup::TapImage() const {
  return _nextStepButton ? _nextStepButton->GetComponent<Image>() : nullptr;
}

void AreaCompletePopup::Activate() {
  // Resetting the state lets the same popup be shown again after an earlier run ended in Complete.
  _state = CompletePopupState::Init;
  TryToContinue();
  if (_colorUpCurve) _colorUpCurve->StartRoutineAnimation(TapImage());
  gameObject()->SetActive(true);
}

void AreaCompletePopup::ListenForTap() {
  if (!_nextStepButton) return;
  _nextStepButton->onClick.AddListener([self = Ref<AreaCompletePopup>(this)] {
    if (self) self->OnButtonClick();
  });
}

void AreaCompletePopup::StopListening() {
  // Clears every listener of the button, including those added elsewhere.
  if (_nextStepButton) _nextStepButton->onClick.RemoveAllListeners();
}

std::function<void()> AreaCompletePopup::ContinueAfterClip() {
  return [self = Ref<AreaCompletePopup>(this)] {
    if (self) self->TryToContinue();
  };
}

void AreaCompletePopup::TryToContinue() {
  switch (_state) {
    case CompletePopupState::Init:
      // The state moves on before the clip starts, so that the clip's callback arrives in
      // ClickToOpen and shows the first prompt.
      _state = CompletePopupState::ClickToOpen;
      if (_animator) _animator->PlayAnimation(kChestInit, ContinueAfterClip());
      break;
    case CompletePopupState::ClickToOpen:
      // Listening starts only here, after the clip has called back, so a tap during the clip does
      // not count.
      ListenForTap();
      ActivateText("complete_area_tap_open");
      break;
    case CompletePopupState::ClickToContinue:
      ListenForTap();
      ActivateText("complete_area_tap_continue");
      break;
    case CompletePopupState::ClickToSkip:
      ListenForTap();
      // Started on the meta controller, so the building animation is the controller's routine and
      // not the popup's.
      if (auto* meta = MetaController::Instance()) meta->StartCoroutine(meta->BuildingAnimation());
      // On the routine host: a skip does not stop it, so the prompt still comes if the popup is
      // still up when its delay ends.
      if (auto* host = ActiveObject::Instance()) {
        host->StartCoroutine(ActivateTextWithDelay("complete_area_tap_skip"));
      }
      break;
    case CompletePopupState::ClickToFinish:
      // Set first, so that a further call lands in Complete and does nothing while the fade is
      // running.
      _state = CompletePopupState::Complete;
      if (auto* meta = MetaController::Instance()) meta->ActivateUI();
      DeactivateText();
      StopListening();
      DeactivateWithFade();
      break;
    case CompletePopupState::Complete:
      break;
  }
}

// Each step advances the state and stops listening before its clip starts, so one tap moves one
// step: ClickToOpen to ClickToContinue, then to ClickToSkip, then to ClickToFinish. Taps in other
// states are ignored.
void AreaCompletePopup::OnButtonClick() {
  switch (_state) {
    case CompletePopupState::ClickToOpen:
      _state = CompletePopupState::ClickToContinue;
      DeactivateText();
      StopListening();
      if (_animator) _animator->PlayAnimation(kChestOpening, ContinueAfterClip());
      break;
    case CompletePopupState::ClickToContinue:
      _state = CompletePopupState::ClickToSkip;
      DeactivateText();
      StopListening();
      if (_animator) _animator->PlayAnimation(kClaimReward, ContinueAfterClip());
      break;
    case CompletePopupState::ClickToSkip:
      _state = CompletePopupState::ClickToFinish;
      if (auto* meta = MetaController::Instance()) meta->AbortBuildingAnimation();
      StopListening();
      // No clip follows a skip, so nothing would call back; the closing step is run directly.
      TryToContinue();
      break;
    default:
      break;
  }
}

// Despite the name, it jumps to the given state and runs that state's step at once.
void AreaCompletePopup::IncrementState(CompletePopupState state) {
  _state = state;
  TryToContinue();
}

void AreaCompletePopup::ActivateText(const std::string& text) {
  if (!_buttonText) return;
  _buttonText->SetText(Core::Services::LocaleService::Instance().GetString(text));
  if (_sizeUpCurve) _sizeUpCurve->StartAnimation(_buttonText->transform());
}

void AreaCompletePopup::DeactivateText() {
  if (_buttonText && _sizeDownCurve) _sizeDownCurve->StartAnimation(_buttonText->transform());
}

// The text is taken by value because the routine outlives the call, and a reference to the
// caller's temporary string would dangle after the wait.
Routine AreaCompletePopup::ActivateTextWithDelay(std::string text) {
  const Ref<AreaCompletePopup> self(this);
  // The label is hidden during the wait, so the previous prompt does not show; without settings
  // the wait is 1.5 seconds.
  if (_buttonText) _buttonText->gameObject()->SetActive(false);
  const auto settings = GameSettings::Instance();
  co_await WaitSeconds{settings ? settings->windowsParametres.metaAreaCompleteTextShowDelay : 1.5f};
  // The popup may be destroyed during the wait, so members are reached through the routine's own
  // Ref from here on.
  if (!self || !self->_buttonText) co_return;
  self->_buttonText->gameObject()->SetActive(true);
  self->ActivateText(text);
}

void AreaCompletePopup::DeactivateWithFade() {
  const Ref<AreaCompletePopup> self(this);
  const auto close = [self] {
    if (self) self->Close();
  };
  // Without a curve or an image there is no fade whose end could close the popup, so it closes at
  // once.
  if (_colorDownCurve && TapImage()) {
    _colorDownCurve->StartRoutineAnimation(TapImage(), close);
  } else {
    close();
  }
}

void AreaCompletePopup::Deactivate() { gameObject()->SetActive(false); }

void AreaCompletePopup::Close() { gameObject()->SetActive(false); }
