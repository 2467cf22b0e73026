/*
 * Builds the upgrades popup and the not-enough-stars popup under the window, and records their
 * parts in the menu components for the controller to use. Both roots start inactive. The buttons
 * call back into the controller, while the card queue built inside the upgrades panel is handed to
 * the controller directly.
 */
#include "game/scenes/UpgradesPopupLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/foundation/ProgressBarWithText.h"
#include "game/foundation/UIFader.h"
#include "game/meta/MenuComponents.h"
#include "game/meta/MetaController.h"
#include "game/meta/QuestQueue.h"
#include "game/scenes/GoalCardLayout.h"
#include "game/scenes/LevelLoadBtnLayout.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/UiRects.h"
#include "game/startup/LevelLoadBtn.h"

namespace {
constexpr Vector2 kPanelSize{980, 1380};
constexpr float kSlotSpacing = 16;

// The root is switched off before its children are added, so whoever shows the popup has to
// activate it again.
RectTransform* Popup(const std::string& name, Transform* window) {
  RectTransform* root = UiRects::Stretched(name, window);
  root->gameObject()->SetActive(false);
  return root;
}

// Gives the queue its template, its slot column and a separate holder for cards. It writes to meta
// directly, so meta must not be null, unlike in the button handlers, which test their reference.
void BuildSlots(RectTransform* content, MetaController* meta) {
  // Three cards of 260 and two gaps of 16 make 812. The 3 is written out here, so a change to
  // Slots or to the card height needs this sum changed too.
  RectTransform* slots = UiRects::Centred("Goal Slots", content, {0, -20},
                                          {GoalCardLayout::Width, 3 * 260 + 2 * kSlotSpacing});
  auto* column = slots->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->spacing = kSlotSpacing;
  column->childAlignment = TextAnchor::UpperCenter;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = true;
  for (int i = 0; i < UpgradesPopupLayout::Slots; ++i) {
    auto* slot = UiRects::Centred("Goal Slot " + std::to_string(i), slots)
                     ->gameObject()
                     ->AddComponent<LayoutElement>();
    // An empty slot asks for no height, so it does not hold a card's space open in the column.
    slot->preferredHeight = 0;
  }
  RectTransform* idle = UiRects::Centred("Idle Goal Cards", content);
  // An inactive parent keeps the cards placed under it hidden.
  idle->gameObject()->SetActive(false);
  auto* queue = content->gameObject()->AddComponent<QuestQueue>();
  queue->goalTemplate = GoalCardLayout::Template();
  queue->countForInitialize = UpgradesPopupLayout::Slots;
  queue->goalsContainer = idle;
  queue->layoutsContainer = slots;
  meta->_queue = queue;
}

void BuildUpgradesPopup(const MetaKit& kit, Transform* window, MetaController* meta,
                        MenuComponents& c) {
  // The handlers capture this reference rather than the raw pointer and test it on a tap, so a tap
  // does nothing once the reference is empty.
  const Ref<MetaController> metaRef(meta);
  RectTransform* root = Popup("Upgrades Popup", window);
  c.metaBackground = root->gameObject();
  RectTransform* content = kit.Panel(root, kPanelSize, {0, 40});
  content->gameObject()->name = "Upgrades Content";
  c.metaContent = content->gameObject();
  auto* group = content->gameObject()->AddComponent<CanvasGroup>();
  auto* fader = content->gameObject()->AddComponent<UIFader>();
  fader->canvasGroup = group;
  fader->fadeDuration = 0.3f;
  c.UIFader = fader;

  // The offset is 1380 / 2 - 10 = 680, just under the panel's top edge at 690, so the 150-high
  // plate straddles that edge.
  Image* header = kit.Picture("Title Plate", kit.UiSprite("panel_header"), content,
                              {0, kPanelSize.y / 2 - 10}, {720, 150});
  header->type = Image::Type::Sliced;
  // The title starts empty; the label is stored for its text to be set later.
  c.metaPopupTitle =
      ModalLayout::Label(header->transform(), "", {0, 8}, {600, 100}, 60, Color::white());
  Code::UI::ProgressBarWithText* progress =
      kit.Progress("Area Progress", content, {0, 500}, {640, 64});
  c.progressInPopupImageFill = progress->_fill;
  c.progressTextInPopup = progress->_text;
  BuildSlots(content, meta);

  Button* close =
      kit.IconButton("Close Upgrades Button", "button_close", "", content,
                     {kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 30}, {130, 140}, [metaRef] {
                       if (metaRef) metaRef->ClosePopupButtonPressed();
                     });
  c.closeMetaPopupButton = close->gameObject();
  Button* list = kit.IconButton("Area List Button In Upgrades", "button_blue", "icon_area_list",
                                content, {-300, -kPanelSize.y / 2 + 110}, {200, 150}, [metaRef] {
                                  if (metaRef) metaRef->ShowAreaList();
                                });
  c.areaListButtonInUpgradePopup = list;
  // This shares a row with the area-list button. That one spans -400 to -200 across and this one
  // -150 to 370, which leaves a gap of 50, so widening either means moving the other.
  LevelLoadBtn* play = LevelLoadBtnLayout::Build(kit, "Play Button In Upgrades", content,
                                                 {110, -kPanelSize.y / 2 + 110}, {520, 170});
  c.levelLoadBtnMeta = play;
  c.metaInGameButton = play->button;
  c.tmo_Level1 = play->btnText;
}

void BuildNotEnoughPopup(const MetaKit& kit, Transform* window, MetaController* meta,
                         MenuComponents& c) {
  const Ref<MetaController> metaRef(meta);
  RectTransform* root = Popup("Not Enough Stars Popup", window);
  c.NotEnoughPopup = root->gameObject();
  // The fade fills the whole root, not just the panel, and is recorded separately from the
  // content.
  c.notEnoughFadeParent = UiRects::Stretched("Not Enough Fade", root);
  RectTransform* content = kit.Panel(root, {860, 640});
  content->gameObject()->name = "Not Enough Content";
  c.NotEnoughContent = content;
  ModalLayout::Label(content, "not_enough_stars_title", {0, 200}, {760, 110}, 64);
  kit.Picture("Star", kit.UiSprite("star_big"), content, {0, 40}, {190, 190});
  Text* text = ModalLayout::Label(content, "not_enough_stars_text", {0, -110}, {740, 130}, 46);
  // Markup tags inside the message are applied as formatting instead of being shown as characters.
  text->SetSupportRichText(true);
  kit.CaptionButton(content, "button_primary", "button_ok", {0, -240}, {420, 150},
                    [metaRef] {
                      if (metaRef) metaRef->HideNotEnoughPopupWithAnim();
                    })
      ->gameObject()
      ->name = "Not Enough OK Button";
}
}  // namespace

void UpgradesPopupLayout::Build(Transform* window, MetaController* meta,
                                MenuComponents& components) {
  const MetaKit kit;
  BuildUpgradesPopup(kit, window, meta, components);
  BuildNotEnoughPopup(kit, window, meta, components);
}
