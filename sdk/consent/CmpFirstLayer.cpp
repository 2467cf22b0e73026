/*
 * Builds the consent dialog from engine interface objects: a canvas, a dimming image, a sheet with
 * title and text, and two buttons. Build places the pieces through PlacedRect::Place, and small
 * helpers add the images, labels and buttons to them. Both buttons share one answer callback,
 * which the first press uses up. Removing the dialog is left to that callback.
 */
#include "sdk/consent/CmpFirstLayer.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/common/PlacedRect.h"

namespace {
// Above every canvas of the game.
constexpr int kSortingOrder = 1000;
constexpr float kSheetHeight = 820;
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kSheet{1, 1, 1, 1};
constexpr Color kInk{0.13f, 0.14f, 0.17f, 1};
constexpr Color kAccept{0.16f, 0.37f, 0.86f, 1};
constexpr Color kDeny{0.9f, 0.91f, 0.93f, 1};

constexpr const char* kTitle = "We care about your privacy";
constexpr const char* kBody =
    "We and our partners use your data to show ads that suit you, to measure how the game is "
    "played and to make it better. You can accept all services or deny the ones that are not "
    "essential. You can change your choice at any time in the game's settings.";

using PlacedRect::Place;

Image* Fill(RectTransform* rect, Color color, bool takesTaps) {
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = takesTaps;
  return image;
}

Text* Label(RectTransform* rect, const std::string& text, float size, Color color,
            TextAnchor alignment, FontStyle style = FontStyle::Normal) {
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->color = color;
  // A caption takes no taps, so that they go to the button's own image.
  label->raycastTarget = false;
  label->SetAlignment(alignment);
  label->SetFontStyle(style);
  label->SetFontSize(size);
  // Best fit may shrink a long text to half its size: the body, at 42, can go down to 21.
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(size / 2);
  label->SetResizeTextMaxSize(size);
  return label;
}

Button* SheetButton(const std::string& name, Transform* sheet, float x, const std::string& caption,
                    Color fill, Color ink, std::function<void()> onClick) {
  // With centred pivots, the buttons at -250 and 250, each 440 wide, leave a gap of 60 between
  // them.
  RectTransform* rect = Place(name, sheet, {0.5f, 0}, {0.5f, 0}, {x, 130}, {440, 140});
  auto* button = rect->gameObject()->AddComponent<Button>();
  // The fill is both the button's target graphic and, because it takes taps, the area that can be
  // pressed.
  button->targetGraphic = Fill(rect, fill, true);
  button->onClick.AddListener(std::move(onClick));
  RectTransform* captionRect = Place("Caption", rect, {0, 0}, {1, 1}, {}, {-40, -30});
  Label(captionRect, caption, 52, ink, TextAnchor::MiddleCenter, FontStyle::Bold);
  return button;
}
}  // namespace

CmpFirstLayer* CmpFirstLayer::Build(Transform* parent, std::function<void(bool)> onAnswer) {
  GameObject* root = GameObject::CreateWith<RectTransform>("First Layer", parent);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  canvas->overrideSorting = true;
  root->AddComponent<CanvasScaler>();
  Canvas::SyncRootCanvases();
  auto* layer = root->AddComponent<CmpFirstLayer>();
  auto* screen = static_cast<RectTransform*>(root->transform());

  // Covers the whole parent and takes taps, so they do not reach what lies beneath the dialog.
  Fill(Place("Dim", screen, {0, 0}, {1, 1}, {}, {}), kDim, true);
  // Stretched along the bottom edge: at a height of 820 and a position of 410, a centred pivot
  // makes it span 0 to 820.
  RectTransform* sheet =
      Place("Sheet", screen, {0, 0}, {1, 0}, {0, kSheetHeight / 2}, {0, kSheetHeight});
  Fill(sheet, kSheet, true);
  Label(Place("Title", sheet, {0, 1}, {1, 1}, {0, -100}, {-120, 100}), kTitle, 60, kInk,
        TextAnchor::MiddleLeft, FontStyle::Bold);
  Label(Place("Body", sheet, {0, 1}, {1, 1}, {0, -330}, {-120, 320}), kBody, 42, kInk,
        TextAnchor::UpperLeft);

  // One answer: the first press ends the dialog.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
  // Each button's listener copies press, but the copies share one function through the pointer;
  // separate functions would let each button answer once.
  auto press = [answer](bool accepted) {
    if (!*answer) return;
    // Moved out, and the shared function cleared, before the call: a press during the callback
    // finds nothing to call, and the local variable keeps the callback alive even if it destroys
    // the buttons.
    auto once = std::move(*answer);
    *answer = nullptr;
    once(accepted);
  };
  layer->denyButton =
      SheetButton("Deny", sheet, -250, "Deny", kDeny, kInk, [press] { press(false); });
  layer->acceptAllButton = SheetButton("Accept All", sheet, 250, "Accept all", kAccept,
                                       Color::white(), [press] { press(true); });
  return layer;
}
