/*
 * Builds the no-connection panel as two nested objects, an active host carrying the widget and an
 * inactive child with everything visible, and links the retry button back to the widget.
 */
#include "game/scenes/NoConnectionWidgetLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/startup/NoConnectionWidget.h"

NoConnectionWidget* NoConnectionWidgetLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  // The host stays on, so that its probe runs while the panel under it comes and goes.
  RectTransform* host = UiRects::Stretched("NoConnectionWidget", canvas);
  auto* widget = host->gameObject()->AddComponent<NoConnectionWidget>();
  RectTransform* panelRoot = UiRects::Stretched("Panel", host);
  panelRoot->gameObject()->SetActive(false);
  // The widget is handed the child, not its own object; switching off the host would stop the
  // widget along with the panel.
  widget->noConnectionWidget = panelRoot->gameObject();

  // Goes in before the panel so that it lies behind it and leaves the retry button tappable.
  ModalLayout::Backdrop(panelRoot);
  RectTransform* panel = kit.Panel(panelRoot, {860, 640});
  RectTransform* icon = UiRects::Centred("No Connection", panel, {0, 150}, {140, 140});
  icon->gameObject()->AddComponent<Image>()->SetSprite(kit.UiSprite("icon_no_connection"));
  ModalLayout::Label(panel, "internet_connect", {0, -20}, {720, 180}, 50);
  // The button's callback holds a Ref and checks it, so a press after the widget is gone does
  // nothing.
  const Ref<NoConnectionWidget> ref(widget);
  kit.CaptionButton(panel, "button_primary", "button_retry", {0, -210}, {480, 150}, [ref] {
    if (ref) ref->OnCheckConnectionBtnClick();
  });
  return widget;
}
