/*
 * Builds the popup in two layers: a host that stays active and carries the widget, and under it an
 * inactive "Popup" with everything visible. The backdrop is made before the panel, so that it lies
 * behind it.
 */
#include "game/scenes/AdsNotReadyWidgetLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/AdsNotReadyWidget.h"

AdsNotReadyWidget* AdsNotReadyWidgetLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  // The host stays on to hear the requests; only the popup under it comes and goes.
  RectTransform* host = UiRects::Stretched("AdsNotReadyWidget", canvas);
  auto* widget = host->gameObject()->AddComponent<AdsNotReadyWidget>();
  RectTransform* popup = UiRects::Stretched("Popup", host);
  popup->gameObject()->SetActive(false);
  widget->adNotReadyWidget = popup->gameObject();

  ModalLayout::Backdrop(popup);
  RectTransform* panel = kit.Panel(popup, {860, 760});
  ModalLayout::Label(panel, "ad_not_ready_title", {0, 250}, {720, 110}, 72);
  RectTransform* icon = UiRects::Centred("No Connection", panel, {0, 100}, {140, 140});
  icon->gameObject()->AddComponent<Image>()->SetSprite(kit.UiSprite("icon_no_connection"));
  ModalLayout::Label(panel, "ad_not_ready_text", {0, -60}, {720, 180}, 50);
  // The tap handler keeps a Ref and tests it at each tap, so it does nothing once the widget is
  // gone. The local kit is not captured.
  const Ref<AdsNotReadyWidget> ref(widget);
  kit.CaptionButton(panel, "button_primary", "button_ok", {0, -250}, {480, 150}, [ref] {
    if (ref) ref->CloseWidgetByBtn();
  });
  return widget;
}
