/*
 * Builds the quit window with its fading backdrop, panel, two labels and two buttons, and returns
 * it still inactive. Both buttons call the window's own handlers through a checked Ref. Building
 * it also creates a separate back key listener.
 */
#include "game/scenes/QuitWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/BackKeyListener.h"
#include "game/windows/QuitWindow.h"

QuitWindow* QuitWindowLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("QuitWindow", canvas);
  GameObject* object = rect->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* window = object->AddComponent<QuitWindow>();

  // Made before the panel, as later siblings lie on top and the backdrop would otherwise take the
  // buttons' taps.
  window->shraudLerp = ModalLayout::FadingBackdrop(rect);

  RectTransform* panel = kit.Panel(rect, {900, 860});
  window->content = panel->gameObject();
  ModalLayout::Label(panel, "quit_title", {0, 300}, {760, 120}, 76);
  ModalLayout::Label(panel, "quit_text", {0, 110}, {760, 240}, 54);
  const Ref<QuitWindow> ref(window);
  kit.CaptionButton(panel, "button_primary", "button_continue", {0, -110}, {620, 150}, [ref] {
    if (ref) ref->OnContinueButtonClicked();
  });
  kit.CaptionButton(panel, "button_secondary", "button_quit", {0, -290}, {620, 150}, [ref] {
    if (ref) ref->OnQuitButtonClicked();
  });

  // The pop-in is wired up inside the call; only the closing shrink is stored for the window to
  // start.
  window->scalingDownAnimation = ModalLayout::PopInAndShrink(object, panel);

  // Created outside the window, so it stays active while the window is hidden. Each call to Build
  // adds another one.
  GameObject::Create("Back Key")->AddComponent<BackKeyListener>();
  return window;
}
