/*
 * Builds a full-screen panel from a Viewing and reports back through that struct's three
 * callbacks. Open makes the panel current after Build has laid out the pieces; Update then runs
 * the countdown down, and at zero reveals the close button and calls onCountdownEnd. Close ends
 * the viewing and calls onClose. One shared reference holds the current panel, so Open replaces a
 * panel that is still up.
 */
#include "sdk/ads/AdPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/common/PlacedRect.h"

namespace {
constexpr Color kShade{0.04f, 0.05f, 0.09f, 1};
constexpr Color kCard{0.16f, 0.42f, 0.78f, 1};
constexpr Color kCardInk{1, 1, 1, 1};
constexpr Color kBadge{0.98f, 0.78f, 0.2f, 1};
constexpr Color kBadgeInk{0.12f, 0.1f, 0.05f, 1};
constexpr Color kCloseColor{0.9f, 0.9f, 0.92f, 1};
constexpr Color kFaint{0.78f, 0.8f, 0.86f, 1};

Ref<AdPanel>& Shown() {
  static Ref<AdPanel> shown;
  return shown;
}
}  // namespace

AdPanel* AdPanel::Open(Viewing viewing) {
  if (AdPanel* open = Current()) Destroy(open->gameObject());
  RectTransform* rect =
      PlacedRect::Place("Full Screen Ad", AdOverlay::Canvas(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* panel = rect->gameObject()->AddComponent<AdPanel>();
  panel->_viewing = std::move(viewing);
  // Must be set before Build, which already writes the first countdown text from it.
  panel->_secondsLeft = panel->_viewing.seconds;
  panel->Build();
  Shown() = panel;
  return panel;
}

AdPanel* AdPanel::Current() { return Shown().get(); }

void AdPanel::Build() {
  Transform* root = transform();
  // The whole screen is the advertisement's: a tap anywhere but the close button is a click.
  auto* shade = gameObject()->AddComponent<Image>();
  shade->color = kShade;
  auto* click = gameObject()->AddComponent<Button>();
  click->transition = Selectable::Transition::None;
  // The button listeners hold a Ref and test it, so a tap delivered after the panel is destroyed
  // does nothing.
  const Ref<AdPanel> self(this);
  click->onClick.AddListener([self] {
    if (self && self->_viewing.onClick) self->_viewing.onClick();
  });
  _creative = gameObject();

  Image* card = AdOverlay::Box("Creative", root, {0, 80}, {900, 1240}, kCard);
  // The card and the badge let taps through to the full-screen button behind them; otherwise they
  // would swallow clicks on the creative.
  card->raycastTarget = false;
  AdOverlay::Label("Headline", card->transform(), {0, 420}, {800, 160}, 96, kCardInk)
      ->SetText("Brightwater Puzzles");
  AdOverlay::Label("Pitch", card->transform(), {0, 120}, {780, 320}, 64, kCardInk)
      ->SetText("A new puzzle every day.\nTap to find out more!");
  AdOverlay::Label("Network", card->transform(), {0, -420}, {800, 90}, 44, kFaint)
      ->SetText("Served by " + _viewing.networkName);
  Image* badge = AdOverlay::Box("Ad Badge", root, {-400, 860}, {150, 80}, kBadge);
  badge->raycastTarget = false;
  AdOverlay::Label("Ad", badge->transform(), {0, 0}, {140, 70}, 48, kBadgeInk)->SetText("Ad");

  _countdown = AdOverlay::Label("Countdown", root, {0, -720}, {900, 110}, 60, kCloseColor);

  Image* close = AdOverlay::Box("Close Button", root, {430, 860}, {130, 130}, kCloseColor);
  close->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->Close();
  });
  AdOverlay::Label("Cross", close->transform(), {0, 0}, {120, 120}, 84, kShade)->SetText("X");
  _closeButton = close->gameObject();
  _closeButton->SetActive(_viewing.rewarded);
  ShowCountdown();
}

void AdPanel::Update() {
  if (_countdownDone) return;
  // Clamped at zero, so a long frame cannot leave a negative rest: 0.01 s left minus a 0.016 s
  // frame gives 0 and ends the countdown in this frame.
  _secondsLeft = std::max(0.f, _secondsLeft - Time::unscaledDeltaTime);
  if (_secondsLeft > 0) {
    ShowCountdown();
    return;
  }
  // Set before ShowCountdown, which picks its final text by this flag, and before the callback;
  // the early return above then keeps onCountdownEnd to a single call.
  _countdownDone = true;
  ShowCountdown();
  if (_closeButton) _closeButton->SetActive(true);
  if (_viewing.onCountdownEnd) _viewing.onCountdownEnd();
}

void AdPanel::ShowCountdown() {
  if (!_countdown) return;
  // Rounded up, so 4.2 s left reads as 5 and a running countdown does not show 0 while time
  // remains.
  const int seconds = static_cast<int>(std::ceil(_secondsLeft));
  if (_viewing.rewarded) {
    _countdown->SetText(_countdownDone ? "Reward granted"
                                       : "Reward in " + std::to_string(seconds) + " s");
  } else {
    _countdown->SetText(_countdownDone ? "" : "Close in " + std::to_string(seconds) + " s");
  }
}

void AdPanel::Close() {
  // The callback is moved out first, since it must outlive the panel that owned it. The shared
  // reference is cleared before the call, so onClose already sees Current() as null and can open
  // another panel without destroying this one again.
  auto onClose = std::move(_viewing.onClose);
  Shown() = nullptr;
  Destroy(gameObject());
  if (onClose) onClose();
}
