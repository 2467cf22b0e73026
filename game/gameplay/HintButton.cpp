/*
 * Turns a click into a hint request and draws the button's states. The click goes to
 * GameController, and the display methods are called from outside, by HintsCounter for the badge
 * or icon and by LevelHint for interactivity. Nothing here counts or spends hints.
 */
#include "game/gameplay/HintButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/AudioSettings.h"
#include "game/gameplay/GameController.h"
#include "game/persistence/UserDBManager.h"

void HintButton::OnClick() {
  AudioSettings::Play(SoundTypes::Button);
  if (blockActivation) return;
  auto* controller = GameController::Instance();
  if (!controller) return;
  // The choice follows the saved currentLevel, not the controller's index; LevelHint::Init hides
  // the badge and the icon on the same condition.
  if (UserDBManager::user->Current().currentLevel.GetValue() == 1) {
    controller->ActivateUnlimitedHint();
  } else {
    controller->ActivateHint();
  }
}

bool HintButton::IsInteractable() const { return button && button->interactable; }

void HintButton::SetInteractable() { SetInteractivity(true, 1); }
void HintButton::SetNotInteractable() { SetInteractivity(false, 0.5f); }
// Blocks presses like SetNotInteractable but keeps full opacity, so the button does not look
// disabled.
void HintButton::SetNotInteractableTutorial() { SetInteractivity(false, 1); }

void HintButton::SetInteractivity(bool interactable, float alpha) {
  if (button) button->interactable = interactable;
  for (Graphic* graphic : {static_cast<Graphic*>(adIconBackground.get()),
                           static_cast<Graphic*>(hintsCountBackground.get()),
                           static_cast<Graphic*>(hintsCountText.get())}) {
    // Only the alpha changes, so each graphic keeps its own tint.
    if (graphic) graphic->color.a = alpha;
  }
}

void HintButton::ShowHintsCount(int value) {
  if (hintsCountText) hintsCountText->SetText(std::to_string(value));
  if (hintsCountBackground) hintsCountBackground->gameObject()->SetActive(true);
  if (adIconBackground) adIconBackground->gameObject()->SetActive(false);
}

void HintButton::ShowAdIcon() {
  if (hintsCountBackground) hintsCountBackground->gameObject()->SetActive(false);
  if (adIconBackground) adIconBackground->gameObject()->SetActive(true);
}

void HintButton::HideHintsCountAndAdsImages() {
  if (hintsCountBackground) hintsCountBackground->gameObject()->SetActive(false);
  if (adIconBackground) adIconBackground->gameObject()->SetActive(false);
}

void HintButton::ChangeCanvasOverrideSorting() {
  // A toggle, not a setter: calls must come in pairs, or the canvas keeps the opposite sorting.
  if (hintCanvas) hintCanvas->overrideSorting = !hintCanvas->overrideSorting;
}
