#include "game/scenes/TutorialCompleteWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/CutoutLayout.h"
#include "game/scenes/TutorialHandLayout.h"
#include "game/scenes/TutorialSprites.h"
#include "game/scenes/UiRects.h"
#include "game/tutorial/TutorialCompleteWindow.h"
#include "game/tutorial/TutorialHand.h"
#include "game/windows/CompleteLevelWindow.h"

namespace {
constexpr Vector2 kHoleSize{250, 250};
// Where the fingertip touches the button: a little below and right of its middle, so the hand
// does not hide the icon.
constexpr Vector2 kTouch{30, -45};
}  // namespace

TutorialCompleteWindow* TutorialCompleteWindowLayout::Build(CompleteLevelWindow* window,
                                                            RectTransform* windowRect) {
  const TutorialSprites sprites;
  RectTransform* root = UiRects::Stretched("Tutorial Complete Window", windowRect);
  auto* tutorial = root->gameObject()->AddComponent<TutorialCompleteWindow>();
  Button* menuButton = window->components.mainMenuButton.get();
  tutorial->mainMenuButton = menuButton;
  // The button's place in the window, from the window's middle.
  const Vector2 button =
      menuButton ? Vector2(menuButton->transform()->position() - root->position()) : Vector2{};

  const Cutout cutout =
      CutoutLayout::Build("Mask", root, button, kHoleSize, sprites.Get("circle_mask"), false);
  tutorial->mask = cutout.hole;
  // Shown and hidden by the tutorial on its own, inside the shown mask.
  cutout.dimming->gameObject()->SetActive(false);
  tutorial->fadeBackground = cutout.dimming;
  tutorial->targetColor = cutout.dimming->color;
  tutorial->startColor =
      Color(tutorial->targetColor.r, tutorial->targetColor.g, tutorial->targetColor.b, 0);

  // The hand's parent is placed so that the hand's offset from it lands on the button.
  RectTransform* anchor = UiRects::Centred(
      "Hand Anchor", root,
      button + kTouch - Vector2{tutorial->handOffset.x, tutorial->handOffset.y}, {10, 10});
  tutorial->hand = TutorialHandLayout::Build("Hand", anchor);
  return tutorial;
}
