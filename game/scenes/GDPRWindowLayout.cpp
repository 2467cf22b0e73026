/*
 * Builds the consent popup and registers it as a prefab, so nothing is created until the prefab is
 * instantiated. BuildPopup makes a root with its own canvas, fills the panel from top to bottom
 * and stores each part in the window controller. Most labels and both logos start out empty and
 * need their content from elsewhere. The Hindi text is the exception: it is written here, in two
 * arrangements of which one is to be shown.
 */
#include "game/scenes/GDPRWindowLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/services/consent/GDPRWindowController.h"
#include "game/services/consent/HindiBlockController.h"

using Vessin::GDPRWindowController;
using Vessin::HindiBlockController;

namespace {
// Above the game's windows, below the consent platform's own screens.
constexpr int kSortingOrder = 500;
constexpr Vector2 kPanelSize{960, 1640};
// Leaves a margin of 50 on either side of the 960-wide panel.
constexpr float kTextWidth = 860;
constexpr Color kLinkColor{0.16f, 0.38f, 0.78f, 1};
constexpr const char* kThaiFont = "NotoSansThai";
constexpr const char* kHindiFont = "NotoSansDevanagari";

// The Hindi description around the company name.
constexpr const char* kHindiWelcome = "में आपका स्वागत है!";
constexpr const char* kHindiRest =
    "हम गेम को बेहतर बनाने और आपको आपकी पसंद के विज्ञापन दिखाने के लिए आपके डेटा का उपयोग "
    "करते हैं। \"स्वीकार करें\" पर टैप करके आप हमारी उपयोग की शर्तों और गोपनीयता नीति से "
    "सहमत होते हैं।";

// The text goes in last, once the font and alignment are set, so it is not laid out with a font
// that may lack Devanagari.
Text* HindiLabel(Transform* parent, const std::string& text, Vector2 position, Vector2 size,
                 float maxSize, TextAnchor alignment) {
  Text* label = ModalLayout::Label(parent, "", position, size, maxSize);
  label->font = kHindiFont;
  label->SetAlignment(alignment);
  label->SetText(text);
  return label;
}

// A short name shares the first line with the welcome; a long one has a line of its own.
HindiBlockController* BuildHindiBlock(Transform* panel, Vector2 position, Vector2 size) {
  RectTransform* rect = UiRects::Centred("Hindi Block", panel, position, size);
  auto* block = rect->gameObject()->AddComponent<HindiBlockController>();
  const float top = size.y / 2;

  // The name ends at -12 and the welcome begins at 12. One is aligned right and the other left, so
  // they read as a single line around the middle. The remaining text reaches up to 150, just below
  // that line's lower edge at 170.
  RectTransform* shortBlock = UiRects::Stretched("Short Block", rect);
  block->shortBlock = shortBlock->gameObject();
  block->shortCompanyName = HindiLabel(shortBlock, "", {-kTextWidth / 4 - 6, top - 60},
                                       {kTextWidth / 2 - 12, 100}, 50, TextAnchor::MiddleRight);
  HindiLabel(shortBlock, kHindiWelcome, {kTextWidth / 4 + 6, top - 60}, {kTextWidth / 2 - 12, 100},
             50, TextAnchor::MiddleLeft);
  HindiLabel(shortBlock, kHindiRest, {0, -60}, {kTextWidth, size.y - 140}, 46,
             TextAnchor::MiddleCenter);

  // Name and welcome are stacked at 230 and 140, each 90 high, so they touch without overlapping.
  // The text below gives up 80 units of height for the extra line.
  RectTransform* longBlock = UiRects::Stretched("Long Block", rect);
  block->longBlock = longBlock->gameObject();
  block->longCompanyName =
      HindiLabel(longBlock, "", {0, top - 50}, {kTextWidth, 90}, 50, TextAnchor::MiddleCenter);
  HindiLabel(longBlock, kHindiWelcome, {0, top - 140}, {kTextWidth, 90}, 50,
             TextAnchor::MiddleCenter);
  HindiLabel(longBlock, kHindiRest, {0, -100}, {kTextWidth, size.y - 220}, 46,
             TextAnchor::MiddleCenter);
  // Both arrangements stay active inside the hidden block and would overlap, so one must be
  // switched off before the block is shown.
  rect->gameObject()->SetActive(false);
  return block;
}

// The size is a limit, not the drawn size: a square logo in the 620 by 230 box comes out as 230 by
// 230.
Image* Logo(Transform* panel, const std::string& name, Vector2 position, Vector2 size) {
  auto* image = UiRects::Centred(name, panel, position, size)->gameObject()->AddComponent<Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// The transparent image makes the whole 860 by 120 row pressable, not just the letters. The label
// is handed back through the pointer, which must not be null.
Button* LinkButton(Transform* panel, const std::string& name, Vector2 position, Text** label) {
  RectTransform* rect = UiRects::Centred(name, panel, position, {kTextWidth, 120});
  auto* hit = rect->gameObject()->AddComponent<Image>();
  hit->color = Color::clear();
  auto* button = rect->gameObject()->AddComponent<Button>();
  button->targetGraphic = hit;
  *label = ModalLayout::Label(rect, "", {}, {kTextWidth, 120}, 46, kLinkColor);
  return button;
}

GameObject* BuildPopup(Transform* parent) {
  const ModalLayout kit;
  GameObject* root = GameObject::CreateWith<RectTransform>("GDPRWindow", parent);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  // A canvas nested under another follows its parent's order unless it overrides it, and the
  // sorting order would then have no effect.
  canvas->overrideSorting = true;
  root->AddComponent<CanvasScaler>();
  auto* window = root->AddComponent<GDPRWindowController>();
  window->thaiFont = kThaiFont;
  window->hindiFont = kHindiFont;

  ModalLayout::Backdrop(root->transform());
  RectTransform* panel = kit.Panel(root->transform(), kPanelSize);
  window->companyLogo = Logo(panel, "Company Logo", {0, 640}, {620, 230});
  window->secondLogo = Logo(panel, "Second Logo", {0, 470}, {360, 110});
  window->headerLabel = ModalLayout::Label(panel, "", {0, 360}, {kTextWidth, 150}, 70);
  window->headerLabel->SetFontStyle(FontStyle::Bold);
  window->descriptionLabel = ModalLayout::Label(panel, "", {0, -10}, {kTextWidth, 560}, 48);
  // Takes exactly the place of the description label, so only one of the two may be visible at a
  // time.
  window->hindiBlock = BuildHindiBlock(panel, {0, -10}, {kTextWidth, 560});

  Text* termsLabel = nullptr;
  Text* privacyLabel = nullptr;
  window->termsButton = LinkButton(panel, "Terms Button", {0, -350}, &termsLabel);
  window->privacyButton = LinkButton(panel, "Privacy Button", {0, -480}, &privacyLabel);
  window->termsLabel = termsLabel;
  window->privacyLabel = privacyLabel;

  // No press action is attached here, nor to the two link buttons, so all three have to be
  // connected through the controller's fields.
  Button* accept = kit.CaptionButton(panel, "button_primary", "", {0, -660}, {620, 170}, nullptr);
  window->acceptButton = accept;
  // The caption is looked up among the button's children, inactive ones included, so it is found
  // even if it is hidden.
  window->acceptLabel = accept->GetComponentInChildren<Text>(true);

  window->languageCodeLabel =
      ModalLayout::Label(panel, "", {390, -790}, {140, 40}, 26, {0.5f, 0.5f, 0.55f, 1});
  return root;
}
}  // namespace

namespace GDPRWindowLayout {
// Must run before the popup is first loaded by this path.
void Register() { Resources::RegisterPrefab(PrefabPath, Prefab{"GDPRWindow", &BuildPopup}); }
}  // namespace GDPRWindowLayout
