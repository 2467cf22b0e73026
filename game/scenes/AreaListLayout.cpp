/*
 * Builds the area list's object tree in code and gives the handler the parts it works with. Build
 * makes the stretched root with the handler on it, then the panel and its header, has Column make
 * the scroll view, and stores Card and Divider as templates without building a row from either.
 * Preview is added after the panel, so it draws over it, and the root is switched off once the
 * tree is complete. Both close buttons reach the handler through a Ref that is tested before use.
 */
#include "game/scenes/AreaListLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/foundation/ProgressBarWithText.h"
#include "game/meta/AreaListHandler.h"
#include "game/meta/AreaListItem.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/UiRects.h"

namespace {
constexpr Vector2 kPanelSize{1000, 1720};
constexpr Vector2 kViewportSize{920, 1440};
constexpr Vector2 kCardSize{800, 700};
// The thumbnails, at the size they are drawn at.
constexpr Vector2 kPictureSize{454, 504};
constexpr Vector2 kPictureAt{0, 24};
constexpr float kDividerHeight = 96;
// The area's whole canvas, shown at this share of the screen.
constexpr float kPreviewScale = 0.8f;

// Returns a recipe, not an object: the lambda runs when a copy is made from the template. It
// captures nothing and makes its own kit, because the one in Build is gone once Build has
// returned. The pointers set on the item lead to parts of that same copy.
Prefab Card() {
  return Prefab{
      "Area Card", [](Transform* parent) {
        const MetaKit kit;
        RectTransform* root = UiRects::Centred("Area Card", parent, {}, kCardSize);
        // Repeats the rect's own size, so the column measures a card as 700 high whether it goes
        // by the rect or by the preferred height.
        auto* element = root->gameObject()->AddComponent<LayoutElement>();
        element->preferredHeight = kCardSize.y;
        element->preferredWidth = kCardSize.x;
        auto* item = root->gameObject()->AddComponent<AreaListItem>();
        // The frame is 640 high and sits 30 low, so it covers -350 to 290 of a root that reaches
        // from -350 to 350. The 60 units left free at the top are for the title plate, which
        // overlaps the frame's upper edge.
        Image* frame = kit.Picture("Frame", kit.MetaSprite("area_card"), root, {0, -30},
                                   {kCardSize.x, kCardSize.y - 60});
        frame->type = Image::Type::Sliced;
        // The button is on the root, which has no graphic of its own, so the frame must catch the
        // taps for it.
        frame->raycastTarget = true;
        auto* button = root->gameObject()->AddComponent<Button>();
        button->targetGraphic = frame;
        item->_showButton = button;
        Image* picture =
            kit.Picture("Picture", nullptr, frame->transform(), kPictureAt, kPictureSize);
        picture->preserveAspect = true;
        item->_backgroundImage = picture;
        Image* plate =
            kit.Picture("Title Plate", nullptr, root, {0, kCardSize.y / 2 - 50}, {600, 124});
        plate->type = Image::Type::Sliced;
        item->_tittleImage = plate;
        item->_areaTittleText =
            ModalLayout::Label(plate->transform(), "", {0, 10}, {440, 80}, 48, Color::white());
        // The picture is centred at 24 and is 504 high, so its lower edge lies at -228. The number
        // is centred 36 below that, at -264.
        item->_areaNumberText = ModalLayout::Label(
            frame->transform(), "", {0, kPictureAt.y - kPictureSize.y / 2 - 36}, {500, 60}, 44);

        // The lock, the progress bar and the done badge each get a parent object, so that a state
        // can be switched as one. They follow the picture under the frame and so draw over it.
        // None is hidden here: a fresh copy has all three active until other code chooses.
        RectTransform* blocked =
            UiRects::Centred("Blocked", frame->transform(), kPictureAt, kPictureSize);
        kit.Picture("Lock", kit.MetaSprite("area_lock_badge"), blocked, {0, 0}, {120, 120});
        item->_blockObject = blocked->gameObject();
        RectTransform* progress = UiRects::Centred("In Progress", frame->transform());
        item->_progressBar = kit.Progress("Progress", progress,
                                          {0, kPictureAt.y - kPictureSize.y / 2 + 40}, {420, 56});
        item->_progressStateObject = progress->gameObject();
        RectTransform* complete = UiRects::Centred("Complete", frame->transform());
        kit.Picture("Done", kit.MetaSprite("area_done_badge"), complete,
                    {kPictureSize.x / 2 - 20, kPictureAt.y + kPictureSize.y / 2 - 60}, {120, 120});
        item->_completeStateObject = complete->gameObject();
        return root->gameObject();
      }};
}

Prefab Divider() {
  return Prefab{
      "Divider", [](Transform* parent) {
        const MetaKit kit;
        RectTransform* root = UiRects::Centred("Divider", parent, {}, {100, kDividerHeight});
        root->gameObject()->AddComponent<LayoutElement>()->preferredHeight = kDividerHeight;
        // Dots 22 high at -26, 0 and 26 form a strip of 74 with gaps of 4, which leaves 11 free at
        // either end of the 96-high divider.
        for (int i = -1; i <= 1; ++i) {
          Image* dot = kit.Picture("Dot", kit.UiSprite("particle_dot"), root,
                                   {0, 26.f * static_cast<float>(i)}, {22, 22});
          dot->color = Color(0.5f, 0.42f, 0.6f, 0.8f);
        }
        return root->gameObject();
      }};
}

// Returns the scroll view and passes its content back through the reference, since the handler is
// given both.
ScrollRect* Column(Transform* panel, RectTransform*& content) {
  RectTransform* viewport = UiRects::Centred("Viewport", panel, {0, -60}, kViewportSize);
  // Invisible but still a raycast surface, so a drag that starts in a gap between cards scrolls
  // the list too.
  auto* catcher = viewport->gameObject()->AddComponent<Image>();
  catcher->color = Color::clear();
  viewport->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  content = UiRects::Centred("Content", viewport);
  // Anchored and pivoted at the viewport's top edge, the content keeps its top in place and grows
  // downwards as rows are added. The zero size delta makes it as wide as the viewport.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->childAlignment = TextAnchor::UpperCenter;
  column->childControlWidth = false;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  column->padding.top = 30;
  column->padding.bottom = 30;
  // Sets the height from the rows, which gives the scroll view its range. Two cards and a divider,
  // for instance, need 30 + 700 + 96 + 700 + 30 = 1556, which is 116 more than the viewport shows.
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  scroll->viewport = viewport;
  return scroll;
}

void Preview(const MetaKit& kit, AreaListHandler* list, Transform* root) {
  RectTransform* preview = UiRects::Stretched("Area Preview", root);
  ModalLayout::Backdrop(preview);
  // 864 by 1536 at the 0.8 scale. The sprite is left empty here and has to be set before the
  // preview is shown.
  Image* background = kit.Picture("Area Preview Background", nullptr, preview, {0, 40},
                                  {1080 * kPreviewScale, 1920 * kPreviewScale});
  list->_areaPreviewBackground = background;
  list->_areaPreviewContainer = preview->gameObject();
  const Ref<AreaListHandler> ref(list);
  kit.IconButton("Close Preview Button", "button_close", "", preview, {400, 830}, {130, 140},
                 [ref] {
                   if (ref) ref->HideArea();
                 });
  preview->gameObject()->SetActive(false);
}
}  // namespace

AreaListHandler* AreaListLayout::Build(Transform* window) {
  const MetaKit kit;
  RectTransform* root = UiRects::Stretched("Area List", window);
  auto* list = root->gameObject()->AddComponent<AreaListHandler>();
  RectTransform* panel = kit.Panel(root, kPanelSize, {0, 20});
  Image* header = kit.Picture("Title Plate", kit.UiSprite("panel_header"), panel,
                              {0, kPanelSize.y / 2 - 10}, {640, 150});
  header->type = Image::Type::Sliced;
  ModalLayout::Label(header->transform(), "area_list", {0, 8}, {520, 100}, 60, Color::white());
  const Ref<AreaListHandler> ref(list);
  kit.IconButton("Close Area List Button", "button_close", "", panel,
                 {kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 30}, {130, 140}, [ref] {
                   if (ref) ref->HideButtonPressed();
                 });
  RectTransform* content = nullptr;
  list->_scrollView = Column(panel, content);
  list->_content = content;
  // Only the recipes are stored. The list has no rows until copies of them are made under the
  // content.
  list->_itemTemplate = Card();
  list->_dividerTemplate = Divider();
  list->_activeHeader = kit.MetaSprite("area_header_active");
  list->_completedHeader = kit.MetaSprite("area_header_completed");
  list->_blockedHeader = kit.MetaSprite("area_header_blocked");
  list->_blockedPreview = kit.MetaSprite("area_coming_soon");
  list->_localizationNameKey = "area";
  list->_comingSoonTittleKey = "area_coming_soon";
  list->_scrollDuration = 1.4f;
  // From the top of the list (the coming-soon card) down to the player's current area.
  list->_scrollingSpeedCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
  Preview(kit, list, root);
  root->gameObject()->SetActive(false);
  return list;
}
