/*
 * Builds the rating dialog as one hidden object tree and wires it to its window component. Taps
 * travel from the star, rate and exit buttons through small callbacks into the window, and the
 * star callbacks carry the value tapped. In return the window receives the lit stars and the rate
 * button, so it can change them without searching the tree. The component is added first, because
 * the callbacks and those fields need it.
 */
#include "game/scenes/RateUsWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/RateUsWindow.h"

namespace {
constexpr int kStarCount = 5;
constexpr float kStarSize = 136;
constexpr float kStarSpacing = 150;
}  // namespace

RateUsWindow* RateUsWindowLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("RateUsWindow", canvas);
  GameObject* object = rect->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* window = object->AddComponent<RateUsWindow>();

  ModalLayout::Backdrop(rect);
  RectTransform* panel = kit.Panel(rect, {900, 980});
  ModalLayout::Label(panel, "rate_us_title", {0, 360}, {760, 120}, 76);
  ModalLayout::Label(panel, "rate_us_text", {0, 220}, {760, 110}, 54);

  const Ref<RateUsWindow> ref(window);
  RectTransform* row = UiRects::Centred("Stars", panel, {0, 40}, {kStarSpacing * kStarCount, 160});
  for (int i = 0; i < kStarCount; ++i) {
    // Spreads the stars evenly about the row's middle: (i - 2) * 150 gives -300, -150, 0, 150 and
    // 300. Dividing by 2.f keeps the middle exact for an even count too.
    const float x = (static_cast<float>(i) - (kStarCount - 1) / 2.f) * kStarSpacing;
    RectTransform* slot =
        UiRects::Centred("Star " + std::to_string(i + 1), row, {x, 0}, {kStarSize, kStarSize});
    slot->gameObject()->AddComponent<Image>()->SetSprite(kit.UiSprite("rate_star_empty"));
    // Captured by value, so each star reports its own number, 1 to 5, after the loop has moved on.
    const int value = i + 1;
    slot->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener([ref, value] {
      if (ref) ref->OnStarClick(value);
    });
    RectTransform* lit = UiRects::Stretched("Lit", slot);
    auto* litImage = lit->gameObject()->AddComponent<Image>();
    litImage->SetSprite(kit.UiSprite("rate_star_full"));
    // The lit star covers the whole slot, so it must let taps through to the button beneath it.
    litImage->raycastTarget = false;
    // Pushed from left to right: stars[0] belongs to value 1 and stars[4] to value 5.
    window->stars.push_back(lit->gameObject());
  }

  Button* rate =
      kit.CaptionButton(panel, "button_primary", "rate_us_button", {0, -170}, {600, 150}, [ref] {
        if (ref) ref->OnRateUsClick();
      });
  window->buttonRate = rate->gameObject();
  kit.CaptionButton(panel, "button_secondary", "rate_us_exit", {0, -350}, {520, 130}, [ref] {
    if (ref) ref->OnExitClick();
  });

  ModalLayout::PopInAndShrink(object, panel);
  return window;
}
