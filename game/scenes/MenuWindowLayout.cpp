/*
 * Assembles the main menu window and records its parts in the window's MenuComponents, which the
 * helpers fill in place through one shared reference. Build creates the window hidden, adds the
 * menu and meta controllers, then lays out the background, area, top bar, buttons, fade and
 * popups. The order of creation matters twice: siblings made later are drawn above earlier ones,
 * and some builders take objects or component fields that must already exist. The window is
 * returned still inactive, for the caller to show.
 */
#include "game/scenes/MenuWindowLayout.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ProgressBarWithText.h"
#include "game/meta/AreaCompletePopup.h"
#include "game/meta/MetaController.h"
#include "game/meta/OpenNewAreaPopup.h"
#include "game/meta/StarCounter.h"
#include "game/meta/VFXPool.h"
#include "game/scenes/AreaCompletePopupLayout.h"
#include "game/scenes/AreaListLayout.h"
#include "game/scenes/LevelLoadBtnLayout.h"
#include "game/scenes/MetaEffectsLayout.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/NewAreaPopupLayout.h"
#include "game/scenes/StarCounterLayout.h"
#include "game/scenes/TutorialMenuWindowLayout.h"
#include "game/scenes/UiRects.h"
#include "game/scenes/UpgradesPopupLayout.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/tutorial/TutorialMenuWindow.h"
#include "game/windows/MenuWindow.h"

namespace {
constexpr float kTopRow = 850;
constexpr float kMetaRow = -600;
constexpr Vector2 kMetaButtonSize{640, 180};
// Positions count from the window's centre with y up. The play button spans -900 to -700, just
// under the meta row, whose buttons end at -690, and just above the progress at -925.
constexpr Vector2 kPlayPosition{0, -800};
constexpr Vector2 kPlaySize{620, 200};
// The download's progress right under the play button, as on the level-complete window; above
// the row of meta buttons it would read as the area's own progress.
constexpr Vector2 kProgressPosition{0, -925};

void BuildTopBar(const MetaKit& kit, RectTransform* window, MenuWindow* menu, Transform* flights,
                 MenuComponents& c) {
  // Click handlers in these helpers capture a Ref and test it before calling, because they are
  // stored in the buttons and run long after the helper has returned.
  const Ref<MenuWindow> menuRef(menu);
  c.starCounter = StarCounterLayout::Build(window, {-330, kTopRow}, flights);

  RectTransform* holder =
      UiRects::Centred("Settings Button Holder", window, {430, kTopRow}, {150, 162});
  c.settingsButtonHolder = holder;
  c.settingsButton = kit.IconButton("Settings Button", "button_round", "icon_settings", holder, {},
                                    {150, 162}, [menuRef] {
                                      if (menuRef) menuRef->OnSettingsButtonClicked();
                                    });
}

// The chest that shows, when tapped, how many hints the area pays.
void BuildChestHint(const MetaKit& kit, Transform* holder, MetaController* meta,
                    MenuComponents& c) {
  const Ref<MetaController> metaRef(meta);
  Image* chest = kit.Picture("Chest Button", kit.MetaSprite("chest_closed"), holder,
                             {-430, kTopRow - 170}, {150, 140});
  // Taps reach the button through this image, so it has to be a raycast target.
  chest->raycastTarget = true;
  auto* button = chest->gameObject()->AddComponent<Button>();
  button->onClick.AddListener([metaRef] {
    if (metaRef) metaRef->ActivateOrDisableChestHint(false);
  });
  MetaKit::Pulse(chest->gameObject());
  Image* bubble = kit.Picture("Chest Hint", kit.MetaSprite("chest_hint_bubble"), holder,
                              {-170, kTopRow - 330}, {560, 230});
  // Sliced, so that the bubble can be stretched to this size without distorting its corners.
  bubble->type = Image::Type::Sliced;
  Text* tip = ModalLayout::Label(bubble->transform(), "chest_hint", {-40, 30}, {400, 120}, 42);
  tip->SetSupportRichText(true);
  kit.Picture("Hint", kit.MetaSprite("hint_reward"), bubble->transform(), {200, 30}, {80, 94});
  c.rewardCountText = ModalLayout::Label(bubble->transform(), "", {200, -40}, {100, 60}, 44,
                                         ModalLayout::kInkColor);
  // Hidden until the chest is tapped; the reference kept in chestHint is how it is found again.
  bubble->gameObject()->SetActive(false);
  c.chestHint = bubble->gameObject();
}

void BuildMetaButton(const MetaKit& kit, Transform* holder, MenuWindow* menu, MenuComponents& c) {
  const Ref<MenuWindow> menuRef(menu);
  // Spans -410 to 230 across, which leaves 30 before the area list button that starts at 260.
  Button* open = kit.IconButton("Upgrades Button", "button_blue", "", holder, {-90, kMetaRow},
                                kMetaButtonSize, [menuRef] {
                                  if (menuRef) menuRef->OnMetaButtonClicked();
                                });
  c.openMetaButton = open;
  Transform* face = open->transform();
  kit.Picture("Build Icon", kit.UiSprite("icon_build"), face, {-230, 8}, {120, 120});
  c.areaTextMetaButton = ModalLayout::Label(face, "", {50, 38}, {380, 70}, 52, Color::white());
  Code::UI::ProgressBarWithText* progress =
      kit.Progress("Area Progress", face, {50, -32}, {380, 56});
  // The bar's fill and text are handed over separately, so the menu works on them without going
  // through the progress component.
  c.progressMetaButtonImageFill = progress->_fill;
  c.progressTextMetaButton = progress->_text;
  // The badge's centre is at (300, 76), slightly inside the button's top right corner at (320,
  // 90), so it overlaps the edge.
  Image* badge = kit.Picture("Upgrade Notification", kit.UiSprite("badge"), face,
                             {kMetaButtonSize.x / 2 - 20, kMetaButtonSize.y / 2 - 14}, {76, 76});
  c.notificationParent = badge;
  c.notificationText =
      ModalLayout::Label(badge->transform(), "", {0, 2}, {60, 60}, 44, Color::white());
  // The badge starts hidden, and its text goes with it as a child.
  badge->gameObject()->SetActive(false);
}

void BuildNewAreaButton(const MetaKit& kit, Transform* holder, MetaController* meta,
                        MenuComponents& c) {
  const Ref<MetaController> metaRef(meta);
  // Takes exactly the place and size of the upgrades button, so only one of the two should be
  // shown at a time. This one starts hidden.
  Button* next = kit.IconButton("New Area Button", "button_secondary", "", holder, {-90, kMetaRow},
                                kMetaButtonSize, [metaRef] {
                                  if (metaRef) metaRef->OpenNewAreaPopup();
                                });
  c.newAreaButton = next;
  kit.Picture("New Area Icon", kit.UiSprite("icon_new_area"), next->transform(), {-230, 8},
              {120, 120});
  ModalLayout::Label(next->transform(), "new_area_button", {50, 8}, {380, 110}, 60, Color::white());
  ParticleSystem* sparkles =
      MetaKit::Burst("New Area Sparkles", next->transform(), 0, 120, Color(1, 0.95f, 0.7f, 1));
  // Turns the helper's one-time burst into a steady stream: it loops, emits 14 particles a second
  // and has its bursts cleared. Without the clearing, bursts would come on top of the stream.
  sparkles->main.loop = true;
  sparkles->main.duration = 1;
  // Negative gravity makes the sparkles drift up instead of falling.
  sparkles->main.gravityModifier = -4;
  sparkles->emission.rateOverTime = 14;
  sparkles->emission.bursts.clear();
  sparkles->shape.radius = 260;
  c.newAreaButtonParticles = sparkles;
  next->gameObject()->SetActive(false);
}

void BuildButtons(const MetaKit& kit, RectTransform* window, MenuWindow* menu, MetaController* meta,
                  MenuComponents& c) {
  const Ref<MetaController> metaRef(meta);
  // The buttons share this holder, so they can be shown, hidden or searched as one group.
  RectTransform* holder = UiRects::Stretched("Menu Buttons", window);
  c.buttonHolder = holder;
  LevelLoadBtn* play =
      LevelLoadBtnLayout::Build(kit, "Play Button", holder, kPlayPosition, kPlaySize);
  c.levelLoadBtn = play;
  // The play button's parts are stored on their own as well, next to the component that owns them.
  c.inGameButton = play->button;
  c.tmp_Level = play->btnText;
  LevelLoadBtnLayout::BuildProgressWidget(kit, holder, kProgressPosition);
  BuildChestHint(kit, holder, meta, c);
  BuildMetaButton(kit, holder, menu, c);
  BuildNewAreaButton(kit, holder, meta, c);
  c.areaListButton = kit.IconButton("Area List Button", "button_blue", "icon_area_list", holder,
                                    {360, kMetaRow}, {200, 180}, [metaRef] {
                                      if (metaRef) metaRef->ShowAreaList();
                                    });
  // Every picture of the group but the play button's, which fades on its own.
  for (Image* image : holder->gameObject()->GetComponentsInChildren<Image>(true)) {
    // Runs after the whole group is built, since a picture added later would be missed. The search
    // includes inactive objects, so the hidden badge, chest bubble and new area button are
    // collected too. Only the play button's target graphic is skipped.
    if (image == play->button->targetGraphic.get()) continue;
    // Both lists get the same images, so the two animations work on one set.
    c.onlineStateAnimateImages.emplace_back(image);
    c.offlineStateAnimateImages.emplace_back(image);
  }
}

void BuildFade(MenuComponents& c, Transform* window) {
  RectTransform* home = UiRects::Stretched("Fade Parent", window);
  c.fadeParent = home;
  Image* fade = ModalLayout::Backdrop(home);
  fade->gameObject()->name = "Fade Background";
  auto* shroud = fade->gameObject()->AddComponent<ImageColorLerp>();
  shroud->targetImage = fade;
  const Color dim = ModalLayout::kShroudColor;
  // The start colour keeps the shroud's red, green and blue with zero alpha, so the fade changes
  // only the opacity and passes through no other tint.
  shroud->startColor = Color(dim.r, dim.g, dim.b, 0);
  shroud->endColor = dim;
  shroud->lerpDuration = 0.25f;
  fade->gameObject()->SetActive(false);
  c.fadeBackground = fade;
  c.fadingShroud = shroud;
}

// Each pair mirrors itself: one scales in or fades from clear to white, the other scales out or
// fades back. They all live on the window's own object.
void BuildCurves(GameObject* host, MenuComponents& c) {
  c.sizeUpCurve = MetaKit::ScaleIn(host);
  c.sizeDownCurve = MetaKit::ScaleOut(host);
  c.colorUpCurve = MetaKit::ColorFade(host, Color(1, 1, 1, 0), Color::white(), 0.35f);
  c.colorDownCurve = MetaKit::ColorFade(host, Color::white(), Color(1, 1, 1, 0), 0.35f);
}
}  // namespace

MenuWindow* MenuWindowLayout::Build(Transform* canvas) {
  const MetaKit kit;
  RectTransform* window = UiRects::Stretched("MenuWindow", canvas);
  GameObject* object = window->gameObject();
  // Hidden while it is put together, so that its labels translate once their ids are set.
  object->SetActive(false);
  auto* menu = object->AddComponent<MenuWindow>();
  auto* meta = object->AddComponent<MetaController>();
  meta->Settings = Resources::Load<MetaSettings>(MetaSettings::SETTINGS_ASSET_PATH);
  menu->metaController = meta;
  // A reference, not a copy: what the helpers write to c lands in the menu itself.
  MenuComponents& c = menu->menuComponents;

  Image* background =
      UiRects::Stretched("Meta Background", window)->gameObject()->AddComponent<Image>();
  // Takes the taps that miss the buttons, so they do not reach anything behind the window.
  background->raycastTarget = true;
  c.background = background;
  meta->_layersContainer = UiRects::Stretched("Area", window);
  c.layerStarsVfxPool = MetaEffectsLayout::LayerSparkles(window);
  // Made before the top bar because the star counter is given it as the parent for its flights;
  // its place in the drawing order is corrected further down.
  RectTransform* flights = UiRects::Stretched("Star Flights", window);
  BuildTopBar(kit, window, menu, flights, c);
  BuildButtons(kit, window, menu, meta, c);
  BuildFade(c, window);
  BuildCurves(object, c);
  UpgradesPopupLayout::Build(window, meta, c);
  c.newAreaPopup = NewAreaPopupLayout::Build(window, meta);
  AreaListLayout::Build(window);
  c.areaCompletePopup = AreaCompletePopupLayout::Build(window);
  // The star flies from the counter to a card of the upgrades popup, so it is drawn above it.
  flights->SetAsLastSibling();
  // Added after the flights were moved to the end, so it lies above them and the popups. It is
  // invisible but catches taps whenever it is switched on.
  Image* blocker =
      UiRects::Stretched("Raycast Blocker", window)->gameObject()->AddComponent<Image>();
  blocker->color = Color::clear();
  blocker->gameObject()->SetActive(false);
  c.raycastBlockingImage = blocker;
  // Built last, because it is given the components and needs the fields set above; it also comes
  // after the blocker among the siblings.
  c.Tutorial = TutorialMenuWindowLayout::Build(window, c, meta);
  return menu;
}
