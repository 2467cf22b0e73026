/*
 * Lazily builds one root canvas and puts plain boxes and centred labels on it for the ad code to
 * draw with. Box and Label take whatever parent they are given, so callers pass the transform from
 * Canvas() for top-level pieces and a box's transform for nested ones.
 */
#include "sdk/ads/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/common/PlacedRect.h"

namespace {
// Above the game's windows and popups, as a platform view over the game's surface.
constexpr int kOverlaySortingOrder = 30000;

Ref<GameObject>& OverlayObject() {
  static Ref<GameObject> overlay;
  return overlay;
}
}  // namespace

namespace AdOverlay {
Transform* Canvas() {
  Ref<GameObject>& overlay = OverlayObject();
  if (!overlay) {
    GameObject* object = GameObject::CreateWith<RectTransform>("Ad SDK Overlay");
    // The leading :: is needed because the enclosing function hides the class of the same name.
    auto* canvas = object->AddComponent<::Canvas>();
    canvas->sortingOrder = kOverlaySortingOrder;
    object->AddComponent<CanvasScaler>();
    DontDestroyOnLoad(object);
    ::Canvas::SyncRootCanvases();
    overlay = object;
  }
  return overlay->transform();
}

Image* Box(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
           Color color) {
  // Both anchors sit at the parent's centre, so position is an offset from there: x 430 with width
  // 130 spans 365 to 495.
  auto* image = PlacedRect::Place(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)
                    ->gameObject()
                    ->AddComponent<Image>();
  image->color = color;
  return image;
}

Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
            float fontSize, Color color) {
  auto* text = PlacedRect::Place(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)
                   ->gameObject()
                   ->AddComponent<Text>();
  text->color = color;
  // Text takes no taps, so a label does not block the button it lies on.
  text->raycastTarget = false;
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetFontSize(fontSize);
  text->SetResizeTextForBestFit(true);
  // Text too long for its rectangle may shrink to half size, for example from 96 down to 48.
  text->SetResizeTextMinSize(fontSize / 2);
  text->SetResizeTextMaxSize(fontSize);
  return text;
}
}  // namespace AdOverlay
