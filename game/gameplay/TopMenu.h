#pragma once
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class GameObject;
class ImageColorByCurve;

// The game window's top menu: the back and pause buttons, plus development controls that stay
// hidden in play.
class TopMenu : public Component {
 public:
  Ref<Button> backButton;
  Ref<Button> pauseButton;
  Ref<GameObject> levelSwitchers;
  Ref<GameObject> levelChooser;
  Ref<GameObject> preEndLvl;
  Ref<GameObject> endLvl;
  Ref<GameObject> testLvl;
  Ref<ImageColorByCurve> colorUpCurve;

  Button* BackButton() const { return backButton.get(); }
  Button* PauseButton() const { return pauseButton.get(); }

  void Init();
  void ControlTopMenuVision(bool value);
  void AnimatePauseBtn();
  void OnBackButtonClicked();
  void OnPauseButtonClicked();

 private:
  // Fades the button in with its animator held off, so the two do not fight over its colour.
  void FadeIn(Button* button);
  void PauseAndOpen(std::type_index window);
};
