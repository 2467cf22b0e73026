#include "game/scenes/MenuWindowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/MetaController.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/MenuWindow.h"

MenuWindow* MenuWindowLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* window = UiRects::Stretched("MenuWindow", canvas);
  auto* menu = window->gameObject()->AddComponent<MenuWindow>();
  ModalLayout::Backdrop(window, {0.96f, 0.92f, 0.84f, 1});
  Ref<MenuWindow> ref(menu);
  kit.CaptionButton(window, "button_primary", "button_continue", {0, -300}, {520, 170}, [ref] {
    if (ref) ref->OnPlayButtonClicked();
  });
  kit.IconButton(window, "icon_settings", {400, 820}, [ref] {
    if (ref) ref->OnSettingsButtonClicked();
  });
  // The meta layer lives on the menu; the level-complete window asks it whether stars still buy.
  window->gameObject()->AddComponent<MetaController>()->Settings =
      Resources::Load<MetaSettings>(MetaSettings::SETTINGS_ASSET_PATH);
  return menu;
}
