/*
 * Dims the window over half a second, then sets the hand pulsing and listens for the main-menu
 * button. A press and the window's disabling both end in Hide, which undoes all of it. The nonzero
 * listener id doubles as the state that IsPointing reports.
 */
#include "game/tutorial/TutorialCompleteWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialHand.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
const Vector3 kPulse{1.4f, 1.4f, 1};
constexpr float kPulseSeconds = 0.5f;
}  // namespace

Routine TutorialCompleteWindow::Tutor() { return TutorRoutine(Ref<TutorialCompleteWindow>(this)); }

// Static over a handle: the routine runs on the routine host, which outlives this window's scene.
Routine TutorialCompleteWindow::TutorRoutine(Ref<TutorialCompleteWindow> self) {
  if (!self || !self->fadeBackground) co_return;
  self->fadeBackground->color = self->startColor;
  if (self->mask) self->mask->gameObject()->SetActive(true);
  self->fadeBackground->gameObject()->SetActive(true);
  float elapsed = 0;
  do {
    elapsed += Time::deltaTime;
    // The lerp does not clamp, so t is held to 1 here: a long frame that brings elapsed to 0.6
    // would give 1.2 and carry the colour past targetColor.
    const float t = std::clamp(elapsed / kFadeSeconds, 0.f, 1.f);
    self->fadeBackground->color = Color::LerpUnclamped(self->startColor, self->targetColor, t);
    co_await WaitFrame{};
    // Closed meanwhile: its disabling has hidden the dimming, and nothing is to be pointed at.
    if (!self || !self->isActiveAndEnabled()) co_return;
  } while (elapsed + Time::kDeadlineSlack < kFadeSeconds);

  if (self->hand) {
    self->hand->transform()->localPosition = {self->handOffset.x, self->handOffset.y, 0};
    self->hand->StartScaling(kPulse, kPulseSeconds, false);
  }
  // With a listener already in place, a second run adds none, so one press never calls Hide twice
  // through two listeners.
  if (self->mainMenuButton && self->_listener == 0) {
    self->_listener = self->mainMenuButton->onClick.AddListener([self] {
      if (self) self->MainMenuButtonClicked();
    });
  }
}

void TutorialCompleteWindow::MainMenuButtonClicked() { Hide(); }

bool TutorialCompleteWindow::IsPointing() const { return _listener != 0; }

void TutorialCompleteWindow::OnDisable() { Hide(); }

void TutorialCompleteWindow::Hide() {
  if (mask) mask->gameObject()->SetActive(false);
  if (fadeBackground) fadeBackground->gameObject()->SetActive(false);
  if (hand) hand->StopScaling();
  if (_listener != 0 && mainMenuButton) mainMenuButton->onClick.RemoveListener(_listener);
  // Back to 0, so a later Hide removes nothing and the next Tutor can listen again.
  _listener = 0;
}
