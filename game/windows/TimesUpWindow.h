#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/windows/BaseWindow.h"

class Button;
class Text;
class Transform;
namespace Moravine::Animations {
class ScalingByCurve;
}

// Opened over the level when the last life is lost. A rewarded advertisement gives one life back;
// the restart button, usable only after a delay, plays the level again.
class TimesUpWindow : public BaseWindow {
 public:
  static constexpr float _secondsToAddForReward = 60.0f;

  // True when the window is switched on, false when off; the level's zoom and pan stop meanwhile.
  static inline Event<bool> onTimesUpWindowActivity;
  // The reward was asked for and no rewarded advertisement is ready.
  static inline Event<> OnAdNotReadyWidgetShow;

  Ref<Text> tmpGetSeconds;
  Ref<Text> restartTxt;
  Ref<Button> restartBtn;
  Ref<Transform> getBtnParent;
  Ref<Moravine::Animations::ScalingByCurve> getBtnAnimation;
  float showRestartBtnDelay = 0;
  // How long the restart label takes to fade in.
  float opacityDelaySpeed = 0;

  void OnButton60SecClicked();
  // Runs once, when the advertisement grants its reward.
  void AddTimeAfterReward();
  void OnButtonRestartClicked();

  void OnWindowShow() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ShowRestartButton();
};
