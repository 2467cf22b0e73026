#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ScalingByCurve.h"

class GameObject;

// The tutorial's finale: a cut-out in the dimming, a text and a button that pulses while it
// shows. It holds at most one callback, for the button, dropped when it is hidden.
class TutorialContinue : public Component {
 public:
  Ref<GameObject> mask;
  Ref<GameObject> text;
  Ref<GameObject> button;
  Ref<Moravine::Animations::ScalingByCurve> textAppearance;
  Ref<Moravine::Animations::ScalingByCurve> buttonAppearance;
  Ref<Moravine::Animations::ScalingByCurve> buttonScaling;

  void ActivateMask();
  void ActivateText();
  void ActivateButton(std::function<void()> callback);
  // The button's click.
  void OnContinueClick();
  void DeactivateAll();

  void Update() override;

 private:
  std::function<void()> _callback;
};
