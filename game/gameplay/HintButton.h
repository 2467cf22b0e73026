#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;
class Button;
class Canvas;
class Image;
class Text;

// The face and the click of the hint button: a badge with the hints left, or the advertisement
// icon once none is left.
class HintButton : public Component {
 public:
  Ref<Button> button;
  // The tutorial holds the button with this: a click then only sounds.
  bool blockActivation = false;
  Ref<Animator> animator;
  Ref<Image> hintsCountBackground;
  Ref<Text> hintsCountText;
  Ref<Image> adIconBackground;
  Ref<Canvas> hintCanvas;

  bool IsInteractable() const;
  void OnClick();
  void SetInteractable();
  void SetNotInteractable();
  void SetNotInteractableTutorial();
  void ShowHintsCount(int value);
  void ShowAdIcon();
  void HideHintsCountAndAdsImages();
  void ChangeCanvasOverrideSorting();

 private:
  void SetInteractivity(bool interactable, float alpha);
};
