/*
 * Builds the settings overlay and hands the window component the parts it works with: switches,
 * panel, buttons, links and animations. Small helpers make the repeated pieces, a switch row, a
 * text link and a placement from the panel's top, and the build function strings them together.
 * Taps on the buttons and links reach the window through callbacks that first check it still
 * exists, while each switch row flips its own switcher. The whole tree hangs from one object that
 * is switched off before anything is added to it.
 */
#include "game/scenes/SettingsWindowLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/foundation/SettingsWindowParametres.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/Switcher.h"

namespace {
constexpr const char* kLayoutFolder = "Settings/SettingsWindow/";
constexpr Color kLinkColor{0.16f, 0.38f, 0.78f, 1};
constexpr float kRowWidth = 760;
constexpr float kRowHeight = 120;

// Placed from the panel's top edge, so the rows stay put whatever height the layout gives it.
RectTransform* FromTop(RectTransform* rect, float y) {
  // The anchor moves to the middle of the top edge before the position is set, since the position
  // is measured from the anchor. A caller gives y as a distance downwards, so 250 becomes -250; x
  // is kept.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetAnchoredPosition({rect->anchoredPosition().x, -y});
  return rect;
}

Image* Picture(const ModalLayout& kit, Transform* parent, const std::string& sprite,
               Vector2 position, Vector2 size) {
  auto* image =
      UiRects::Centred(sprite, parent, position, size)->gameObject()->AddComponent<Image>();
  image->SetSprite(kit.UiSprite(sprite));
  // Pictures never take taps, so those laid over a switch leave them to its hit area.
  image->raycastTarget = false;
  return image;
}

// A row with the setting's icon (on and off), its name, and the switch itself on the right.
Switcher* SwitchRow(const ModalLayout& kit, RectTransform* panel, const std::string& name,
                    const std::string& icon, const std::string& stringId, float y) {
  // The row's own position is left empty because FromTop sets its height on the panel.
  RectTransform* row = FromTop(UiRects::Centred(name, panel, {}, {kRowWidth, kRowHeight}), y);
  // Both icons share one place, 55 in from the row's left edge: -380 + 55 = -325. The switcher
  // decides which of the two is seen.
  Image* iconOn = Picture(kit, row, icon + "_on", {-kRowWidth / 2 + 55, 0}, {96, 96});
  Image* iconOff = Picture(kit, row, icon + "_off", {-kRowWidth / 2 + 55, 0}, {96, 96});
  Text* label = ModalLayout::Label(row, stringId, {-40, 0}, {380, 90}, 56);
  label->SetAlignment(TextAnchor::MiddleLeft);

  RectTransform* toggle = UiRects::Centred("Switch", row, {kRowWidth / 2 - 100, 0}, {190, 100});
  auto* hit = toggle->gameObject()->AddComponent<Image>();
  // A fully transparent image gives the button an area to hit, as the two toggle pictures over it
  // ignore taps.
  hit->color = Color::clear();
  auto* button = toggle->gameObject()->AddComponent<Button>();
  button->targetGraphic = hit;
  Image* on = Picture(kit, toggle, "toggle_on", {}, {190, 100});
  Image* off = Picture(kit, toggle, "toggle_off", {}, {190, 100});

  auto* switcher = row->gameObject()->AddComponent<Switcher>();
  // Toggle and icon are listed in pairs, so that one change of state swaps both together: the "on"
  // pictures in one list, the "off" pictures in the other.
  switcher->activateOnState = {on->gameObject(), iconOn->gameObject()};
  switcher->deactivateOnState = {off->gameObject(), iconOff->gameObject()};
  const Ref<Switcher> ref(switcher);
  // The tap changes only the switcher. The window has to follow the setting through the switcher
  // that this function returns.
  button->onClick.AddListener([ref] {
    if (ref) ref->SwapState();
  });
  return switcher;
}

// A text link of the links block.
GameObject* Link(RectTransform* block, const std::string& stringId, Vector2 position,
                 std::function<void()> onClick) {
  RectTransform* rect = UiRects::Centred("Link " + stringId, block, position, {400, 80});
  auto* hit = rect->gameObject()->AddComponent<Image>();
  // The link shows only its label; this invisible image makes the full 400 by 80 area respond, not
  // just the letters.
  hit->color = Color::clear();
  auto* button = rect->gameObject()->AddComponent<Button>();
  button->targetGraphic = hit;
  button->onClick.AddListener(std::move(onClick));
  ModalLayout::Label(rect, stringId, {}, {390, 70}, 44, kLinkColor);
  return rect->gameObject();
}

// Calls a handler of the window while it lives.
std::function<void()> Call(SettingsWindow* window, void (SettingsWindow::*handler)()) {
  // The handler is kept as a member pointer beside a checked reference, so a tap that arrives
  // after the window is destroyed does nothing.
  return [ref = Ref<SettingsWindow>(window), handler] {
    if (ref) (ref.get()->*handler)();
  };
}
}  // namespace

SettingsWindow* SettingsWindowLayout::Build(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("SettingsWindow", canvas);
  GameObject* object = rect->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* window = object->AddComponent<SettingsWindow>();
  // Two layouts are loaded from the same folder, one for opening over a game and one for the menu,
  // and the window holds both.
  window->androidGameParametres = Resources::Load<SettingsWindowParametres>(
      std::string(kLayoutFolder) + "androidGameParametres");
  window->androidMenuParametres = Resources::Load<SettingsWindowParametres>(
      std::string(kLayoutFolder) + "androidMenuParametres");

  window->fadingShroud = ModalLayout::FadingBackdrop(rect);

  RectTransform* panel = kit.Panel(rect, {900, 1330});
  // The same panel is handed over in three forms: its rectangle for placement, its object for
  // switching, and a group through which everything on it can fade as one.
  window->modal = panel;
  window->content = panel->gameObject();
  window->contentGroup = panel->gameObject()->AddComponent<CanvasGroup>();

  FromTop(ModalLayout::Label(panel, "settings_title", {}, {640, 110}, 76)->rectTransform(), 100);
  Button* back =
      kit.IconButton(panel, "icon_close", {}, Call(window, &SettingsWindow::OnButtonBackClicked));
  auto* backRect = static_cast<RectTransform*>(back->transform());
  // Anchored to the panel's upper right corner, then moved 95 inwards on both axes. The empty
  // position given to IconButton is replaced here, so the anchors have to come first.
  backRect->SetAnchors({1, 1}, {1, 1});
  backRect->SetAnchoredPosition({-95, -95});
  window->buttonBack = back->gameObject();

  // The rows lie 140 apart and are 120 high, which leaves gaps of 20: 250, 390, 530, then the
  // language row at 670. A new row means shifting everything below it.
  window->musicSwitcher = SwitchRow(kit, panel, "Music", "icon_music", "settings_music", 250);
  window->soundSwitcher = SwitchRow(kit, panel, "Sound", "icon_sound", "settings_sound", 390);
  window->vibrationSwitcher =
      SwitchRow(kit, panel, "Vibration", "icon_vibration", "settings_vibration", 530);

  RectTransform* language =
      FromTop(UiRects::Centred("Language", panel, {}, {kRowWidth, kRowHeight}), 670);
  ModalLayout::Label(language, "settings_language", {-200, 0}, {340, 90}, 52)
      ->SetAlignment(TextAnchor::MiddleLeft);
  Button* languageButton =
      kit.CaptionButton(language, "button_blue", "set_language", {190, 0}, {380, 115},
                        Call(window, &SettingsWindow::OnButtonSwitchLanguageClicked));
  // The language button's caption is kept so the window can rewrite it.
  window->langText = languageButton->GetComponentInChildren<Text>(true);

  FromTop(static_cast<RectTransform*>(
              kit.CaptionButton(panel, "button_secondary", "settings_contact", {}, {620, 125},
                                Call(window, &SettingsWindow::OnButtonContactClicked))
                  ->transform()),
          810);
  window->buttonMainMenu =
      FromTop(static_cast<RectTransform*>(
                  kit.CaptionButton(panel, "button_primary", "button_main_menu", {}, {620, 125},
                                    Call(window, &SettingsWindow::OnButtonMainMenuClicked))
                      ->transform()),
              950)
          ->gameObject();

  // Unlike the rows, this block is not tied to the panel's top; the window gets its rectangle to
  // place it. Two links of 400 centred at -210 and 210 span -410 to 410, exactly the block's width
  // of 820.
  RectTransform* links = UiRects::Centred("Text Buttons", panel, {}, {kRowWidth + 60, 240});
  window->textButtonsParent = links;
  Link(links, "user_agreement", {-210, 80},
       Call(window, &SettingsWindow::OnButtonAgreementClicked));
  Link(links, "terms_of_use", {210, 80}, Call(window, &SettingsWindow::OnButtonTermsClicked));
  Link(links, "privacy_policy", {-210, 0}, Call(window, &SettingsWindow::OnButtonPrivacyClicked));
  Link(links, "settings_consent", {210, 0},
       Call(window, &SettingsWindow::OnConsentSettingsClicked));
  window->privacySettings = Link(links, "settings_privacy", {0, -80},
                                 Call(window, &SettingsWindow::OnPrivacySettingsClicked));
  // Switched off on its own, so it stays hidden when the window around it is shown, until
  // something turns it on.
  window->privacySettings->SetActive(false);

  // The window keeps the returned animation, as it has to play the shrinking itself when it
  // closes.
  window->scalingDownAnimation = ModalLayout::PopInAndShrink(object, panel);
  return window;
}
