#include "game/scenes/TutorialCompleteWindowLayout.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/TutorialHandLayout.h"
#include "game/scenes/TutorialSprites.h"
#include "game/scenes/UiRects.h"
#include "game/tutorial/TutorialCompleteWindow.h"
#include "game/tutorial/TutorialHand.h"
#include "game/windows/CompleteLevelWindow.h"

namespace {
constexpr Vector2 kHoleSize{250, 250};
// Larger than any screen, wherever the cut-out is.
constexpr Vector2 kCoverSize{5000, 5000};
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

  RectTransform* hole = UiRects::Centred("Mask", root, button, kHoleSize);
  auto* holeImage = hole->gameObject()->AddComponent<Image>();
  holeImage->SetSprite(sprites.Get("circle_mask"));
  holeImage->raycastTarget = false;
  hole->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  hole->gameObject()->SetActive(false);
  tutorial->mask = holeImage;

  RectTransform* cover = UiRects::Centred("Fade Background", hole, {}, kCoverSize);
  auto* fade = cover->gameObject()->AddComponent<Image>();
  fade->raycastTarget = false;
  // Drawn outside the cut-out only.
  fade->material = std::make_shared<Material>(*Material::defaultUI());
  fade->material->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  cover->gameObject()->SetActive(false);
  tutorial->fadeBackground = fade;
  tutorial->targetColor = ModalLayout::kShroudColor;
  tutorial->startColor =
      Color(tutorial->targetColor.r, tutorial->targetColor.g, tutorial->targetColor.b, 0);

  // The hand's parent is placed so that the hand's offset from it lands on the button.
  RectTransform* anchor = UiRects::Centred(
      "Hand Anchor", root,
      button + kTouch - Vector2{tutorial->handOffset.x, tutorial->handOffset.y}, {10, 10});
  tutorial->hand = TutorialHandLayout::Build("Hand", anchor);
  return tutorial;
}
