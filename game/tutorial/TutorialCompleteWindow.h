#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIEvent.h"

class Button;
class Image;
class TutorialHand;

// The menu tutorial's part on the level-complete window: the screen dims around the main-menu
// button and a hand points at it until it is pressed.
class TutorialCompleteWindow : public Component {
 public:
  Ref<Image> fadeBackground;
  // The cut-out around the main-menu button.
  Ref<Image> mask;
  Ref<TutorialHand> hand;
  Vector2 handOffset{220, -785};
  Color startColor;
  Color targetColor;
  Ref<Button> mainMenuButton;

  // For the routine host: the dimming over half a second, then the hand and the wait for the press.
  Routine Tutor();
  void MainMenuButtonClicked();
  bool IsPointing() const;

  // A window closed another way (its continue button) takes the dimming and the hand with it, so
  // they are not left over its next opening.
  void OnDisable() override;

 private:
  static Routine TutorRoutine(Ref<TutorialCompleteWindow> self);
  void Hide();

  UIEvent<>::ListenerId _listener = 0;
};
