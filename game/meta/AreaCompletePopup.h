#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/meta/AnimatorWithCallbacks.h"
#include "game/meta/CompletePopupState.h"

// The chest that celebrates a finished area: the player taps it open, taps again to collect the
// hints (already credited with the area's last layer) and watches the area being built again,
// which a tap skips. Each step waits for a tap or for the end of one of the chest's clips.
class AreaCompletePopup : public Component {
 public:
  // The tap prompt.
  Ref<Text> _buttonText;
  Ref<AnimatorWithCallbacks> _animator;
  // The tap area that advances the popup.
  Ref<Button> _nextStepButton;
  Ref<Moravine::Animations::ScalingByCurve> _sizeUpCurve;
  Ref<Moravine::Animations::ScalingByCurve> _sizeDownCurve;
  Ref<ImageColorByCurve> _colorUpCurve;
  Ref<ImageColorByCurve> _colorDownCurve;

  CompletePopupState state() const { return _state; }

  // From the start: the chest drops in.
  void Activate();
  void TryToContinue();
  void OnButtonClick();
  // Clip event.
  void IncrementState(CompletePopupState state);
  // The prompt shows the text of the locale key.
  void ActivateText(const std::string& text);
  void DeactivateText();
  void DeactivateWithFade();
  void Deactivate();
  void Close();

 private:
  Routine ActivateTextWithDelay(std::string text);
  // The end of a chest clip hands back to TryToContinue.
  std::function<void()> ContinueAfterClip();
  void ListenForTap();
  void StopListening();
  Image* TapImage() const;

  CompletePopupState _state = CompletePopupState::Init;
};
