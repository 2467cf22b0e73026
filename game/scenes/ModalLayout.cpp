/*
 * Builds the shared parts of modal windows as objects under a given parent and sets up their
 * components. Methods that need sprites are const members reading the interface atlas loaded by
 * the constructor; the rest are static and work without a kit. A window is usually put together
 * from the back forwards, first a backdrop, then the panel, then labels and buttons inside the
 * panel, because later siblings lie on top. The animation helpers only prepare components, and the
 * caller wires what they return into its window.
 */
#include "game/scenes/ModalLayout.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/foundation/ScalingStarter.h"
#include "game/localisation/LocalizedItem.h"
#include "game/scenes/UiRects.h"

ModalLayout::ModalLayout() : _atlas(SpriteAtlas::Load("Atlases/UI")) {}

std::shared_ptr<Sprite> ModalLayout::UiSprite(const std::string& name) const {
  // A missing atlas gives null for each name without an error line per sprite.
  if (!_atlas) return nullptr;
  auto sprite = _atlas->GetSprite(name);
  if (!sprite) Debug::LogError("ModalLayout: the interface atlas has no sprite '" + name + "'");
  return sprite;
}

void ModalLayout::DrawOverWindows(GameObject* modal) {
  auto* layer = modal->AddComponent<Canvas>();
  layer->overrideSorting = true;
  layer->sortingOrder = kOverWindowsSortingOrder;
}

Image* ModalLayout::Backdrop(Transform* parent, Color color) {
  RectTransform* rect = UiRects::Stretched("Backdrop", parent);
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->color = color;
  // Set whatever the colour is, since FadingBackdrop begins with a clear one and must still ask
  // for taps.
  image->raycastTarget = true;
  return image;
}

ImageColorLerp* ModalLayout::FadingBackdrop(Transform* parent) {
  // The image starts at the same clear colour as the lerp, so the shroud can't flash at full
  // strength before the fade begins.
  Image* backdrop = Backdrop(parent, Color::clear());
  auto* shroud = backdrop->gameObject()->AddComponent<ImageColorLerp>();
  shroud->targetImage = backdrop;
  shroud->startColor = Color::clear();
  shroud->endColor = kShroudColor;
  shroud->lerpDuration = 0.25f;
  return shroud;
}

Moravine::Animations::ScalingByCurve* ModalLayout::PopInAndShrink(GameObject* window,
                                                                  Transform* panel) {
  using Moravine::Animations::ScalingByCurve;
  auto* popIn = window->AddComponent<ScalingByCurve>();
  popIn->curve = AnimationCurve{{0, 0.6f}, {0.18f, 1.06f}, {0.3f, 1}};
  // The window ends up with two ScalingByCurve components, so a lookup by type can't tell them
  // apart. The starter is given the first directly and the caller gets the second.
  auto* starter = window->AddComponent<ScalingStarter>();
  starter->scalingAnimation = popIn;
  starter->target = panel;
  auto* shrink = window->AddComponent<ScalingByCurve>();
  // Runs from full size to nothing in 0.2 s, a little quicker than the 0.3 s pop-in.
  shrink->curve = AnimationCurve::EaseInOut(0, 1, 0.2f, 0);
  return shrink;
}

RectTransform* ModalLayout::Panel(Transform* parent, Vector2 size, Vector2 position) const {
  RectTransform* rect = UiRects::Centred("Panel", parent, position, size);
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(UiSprite("panel_window"));
  image->type = Image::Type::Sliced;
  return rect;
}

Text* ModalLayout::Label(Transform* parent, const std::string& stringId, Vector2 position,
                         Vector2 size, float maxFontSize, Color color) {
  // The object takes its text id as its name, so renaming an id also renames the object.
  RectTransform* rect =
      UiRects::Centred(stringId.empty() ? "Label" : stringId, parent, position, size);
  auto* text = rect->gameObject()->AddComponent<Text>();
  text->color = color;
  text->raycastTarget = false;
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetFontSize(maxFontSize);
  text->SetResizeTextForBestFit(true);
  // Best fit may shrink the text to half the largest size but no further: 64 allows 32 to 64. A
  // long translation needs a rectangle that holds it at the smaller size.
  text->SetResizeTextMinSize(maxFontSize / 2);
  text->SetResizeTextMaxSize(maxFontSize);
  // The id is set only after the component is added, so a window that wants its labels translated
  // on opening is built under an inactive root, as QuitWindowLayout does.
  if (!stringId.empty()) rect->gameObject()->AddComponent<LocalizedItem>()->stringId = stringId;
  return text;
}

Button* ModalLayout::CaptionButton(Transform* parent, const std::string& sprite,
                                   const std::string& stringId, Vector2 position, Vector2 size,
                                   std::function<void()> onClick) const {
  RectTransform* rect = UiRects::Centred("Button " + sprite, parent, position, size);
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(UiSprite(sprite));
  image->type = Image::Type::Sliced;
  auto* button = rect->gameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  // An empty function isn't added as a listener, as calling one would throw.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // The caption is inset by 60 across and 40 down, and raised by 6: a 620 by 150 button leaves 560
  // by 110. The button must be larger than the inset for the caption to have room.
  Label(rect, stringId, {0, 6}, {size.x - 60, size.y - 40}, 60, Color::white());
  return button;
}

Button* ModalLayout::IconButton(Transform* parent, const std::string& icon, Vector2 position,
                                std::function<void()> onClick) const {
  RectTransform* rect = UiRects::Centred("Button " + icon, parent, position, {140, 140});
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->SetSprite(UiSprite("button_round"));
  auto* button = rect->gameObject()->AddComponent<Button>();
  button->targetGraphic = face;
  if (onClick) button->onClick.AddListener(std::move(onClick));
  auto* image = UiRects::Centred("Icon", rect, {}, {80, 80})->gameObject()->AddComponent<Image>();
  image->SetSprite(UiSprite(icon));
  // The icon lies over the face, so it must let taps through to the image that the button uses.
  image->raycastTarget = false;
  return button;
}
