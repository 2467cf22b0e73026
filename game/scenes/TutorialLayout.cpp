/*
 * Builds everything the level tutorial can show and stores it in the references of one TutorialUI
 * component, which the tutorial steps then use. A full-screen dimming sprite is cut open by sprite
 * masks: two circles and the checkmark row. Over it come three pairs of pointing hands, a pair of
 * pinching hands, the continue prompt, the hint button's hand and a white flash. The pieces start
 * hidden, mostly each on its own object, so a step can show one without the others.
 */
#include "game/scenes/TutorialLayout.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/TutorialHandLayout.h"
#include "game/scenes/TutorialSprites.h"
#include "game/scenes/UiRects.h"
#include "game/tutorial/TutorialCircleMasksPair.h"
#include "game/tutorial/TutorialContinue.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHandsPair.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialZoomingHands.h"
#include "game/tutorial/TutorialZoomingHandsPair.h"

using Moravine::Animations::ScalingByCurve;

namespace {
// Larger than any screen, so the full-screen layers cover it wherever they are centred.
constexpr float kCoverSize = 4000;
// The circle mask's sprite is two units across, so a mask's scale is the radius of its hole.
constexpr float kCircleMaskUnits = 2;
constexpr Color kDimColor = ModalLayout::kShroudColor;
// Drawn above the hint button, which rises to layer 10 while the tutorial points at it.
constexpr int kHintHandSortingOrder = 11;
static_assert(kHintHandSortingOrder < ModalLayout::kOverWindowsSortingOrder,
              "a window opened over the level must lie above the tutorial's hand");
// Degrees, counter-clockwise. A hand drawn pointing up, at 90, ends at 290: mostly down and a
// little to the right.
constexpr float kHintHandTurn = 200;
// The checkmark row in the bottom bar: its middle, from the screen's lower-left corner.
constexpr Vector2 kMarksRowCentre{420, GameScene::MenuHeight / 2};

// One world unit, drawn solid in the renderer's colour.
std::shared_ptr<Sprite> SolidUnit() {
  // With one pixel per unit the 1 by 1 rectangle measures exactly one unit, so a renderer's scale
  // is its size.
  auto sprite = Sprite::Create("solid", nullptr, Rect(0, 0, 1, 1));
  sprite->pixelsPerUnit = 1;
  return sprite;
}

// A sprite renderer rather than a UI image, because sprite masks cut only sprites. It returns
// inactive, so whoever shows it must activate its object.
SpriteRenderer* Cover(const std::string& name, Transform* parent, Color color) {
  RectTransform* rect = UiRects::Centred(name, parent, {}, {1, 1});
  rect->localScale = {kCoverSize, kCoverSize, 1};
  auto* cover = rect->gameObject()->AddComponent<SpriteRenderer>();
  cover->sprite = SolidUnit();
  cover->color = color;
  rect->gameObject()->SetActive(false);
  return cover;
}

SpriteMask* CircleMask(const TutorialSprites& kit, const std::string& name, Transform* parent) {
  RectTransform* rect = UiRects::Centred(name, parent, {}, {1, 1});
  auto* mask = rect->gameObject()->AddComponent<SpriteMask>();
  // Scaling this mask to 120 opens a hole of radius 120, 240 across. Another unit size here would
  // break every radius set on it.
  mask->sprite = kit.InUnits("circle_mask", kCircleMaskUnits);
  rect->gameObject()->SetActive(false);
  return mask;
}

// The pair's own object stays active and each hand starts hidden, so one hand can be shown without
// the other.
TutorialHandsPair* HandsPair(const std::string& name, Transform* parent) {
  RectTransform* rect = UiRects::Stretched(name, parent);
  auto* pair = rect->gameObject()->AddComponent<TutorialHandsPair>();
  pair->handFirst = TutorialHandLayout::Build("Hand First", rect);
  pair->handSecond = TutorialHandLayout::Build("Hand Second", rect);
  return pair;
}

// A pinch hand over one picture, and the fade it appears with.
TutorialZoomingHands* PinchHand(const TutorialSprites& kit, const std::string& name,
                                Transform* parent, ImageColorLerp*& appearance) {
  // The finger pictures hang from this one small rectangle, so moving it moves both.
  RectTransform* rect = UiRects::Centred(name, parent, {}, {10, 10});
  GameObject* object = rect->gameObject();
  auto* hand = object->AddComponent<TutorialZoomingHands>();
  // The fingers spread from the second image to the first: a zoom in.
  hand->firstHand = kit.Picture("Open", "hand_pinch_open", rect)->gameObject();
  Image* closed = kit.Picture("Closed", "hand_pinch_closed", rect);
  hand->secondHand = closed->gameObject();
  // Handed back through the reference parameter, since the return value is already the hand. It
  // fades only the closed picture, the one seen first, and waits to be started.
  appearance = object->AddComponent<ImageColorLerp>();
  appearance->targetImage = closed;
  appearance->isLerpingOnEnable = false;
  appearance->startColor = Color(1, 1, 1, 0);
  appearance->endColor = Color::white();
  appearance->lerpDuration = 0.4f;
  object->SetActive(false);
  return hand;
}

ScalingByCurve* Pop(GameObject* host) {
  auto* pop = host->AddComponent<ScalingByCurve>();
  // Starts at scale 0, so the piece is invisible until it springs to 1.1 and settles at 1.
  pop->curve = AnimationCurve{{0, 0}, {0.2f, 1.1f}, {0.32f, 1}};
  return pop;
}

TutorialContinue* Continue(const TutorialSprites& kit, RectTransform* parent) {
  const ModalLayout modal;
  RectTransform* rect = UiRects::Stretched("Tutorial Continue", parent);
  GameObject* object = rect->gameObject();
  auto* widget = object->AddComponent<TutorialContinue>();

  RectTransform* maskRect = UiRects::Centred("Marks Mask", rect, {}, {1, 1});
  // The anchor goes to the lower left corner before the position is set, so the hole stays over
  // the row whatever the screen's width.
  maskRect->SetAnchors({0, 0}, {0, 0});
  maskRect->SetAnchoredPosition(kMarksRowCentre);
  auto* mask = maskRect->gameObject()->AddComponent<SpriteMask>();
  // One unit per pixel: the mask is the row's own size.
  auto marks = kit.Get("marks_mask");
  // A sprite 600 pixels wide would become 600 units wide. If the sprite cannot be found, the mask
  // stays empty instead of reading the width of nothing.
  mask->sprite = marks ? kit.InUnits("marks_mask", marks->rect.width) : nullptr;
  widget->mask = maskRect->gameObject();

  RectTransform* bubble = UiRects::Centred("Text", rect, {0, -380}, {860, 220});
  auto* bubbleImage = bubble->gameObject()->AddComponent<Image>();
  bubbleImage->SetSprite(kit.Get("tutorial_bubble"));
  bubbleImage->type = Image::Type::Sliced;
  bubbleImage->raycastTarget = false;
  ModalLayout::Label(bubble, "tutorial_continue_text", {0, 6}, {780, 170}, 60);
  widget->text = bubble->gameObject();

  Ref<TutorialContinue> ref(widget);
  Button* button =
      modal.CaptionButton(rect, "button_primary", "button_continue", {0, -600}, {560, 160}, [ref] {
        if (ref) ref->OnContinueClick();
      });
  widget->button = button->gameObject();

  // Three scalers share this object, so each is known only by the field it is stored in.
  widget->textAppearance = Pop(object);
  widget->buttonAppearance = Pop(object);
  auto* pulse = object->AddComponent<ScalingByCurve>();
  // Begins and ends at 1, so it can repeat without a visible jump.
  pulse->curve = AnimationCurve{{0, 1}, {0.5f, 1.06f}, {1, 1}};
  widget->buttonScaling = pulse;
  // Last, because it can only switch off the parts the widget has already been given.
  widget->DeactivateAll();
  return widget;
}
}  // namespace

TutorialUI* TutorialLayout::Build(RectTransform* window) {
  const TutorialSprites kit;
  RectTransform* root = UiRects::Stretched("Tutorial UI", window);
  auto* ui = root->gameObject()->AddComponent<TutorialUI>();
  // An alias into the component, so each assignment below fills it directly.
  TutorialReferences& r = ui->references;

  SpriteRenderer* dim = Cover("Fade Screen", root, kDimColor);
  // The dimming disappears wherever a mask lies, which is what turns the circles and the checkmark
  // mask into holes.
  dim->maskInteraction = SpriteRenderer::MaskInteraction::VisibleOutsideMask;
  r.fadeScreen = dim;

  RectTransform* masks = UiRects::Stretched("Circle Masks", root);
  auto* pair = masks->gameObject()->AddComponent<TutorialCircleMasksPair>();
  pair->maskFirst = CircleMask(kit, "Mask First", masks);
  pair->maskSecond = CircleMask(kit, "Mask Second", masks);
  r.circleMasksPair = pair;
  r.maskFocusSpeed = 0.6f;

  r.firstHandsPair = HandsPair("First Hands Pair", root);
  r.secondsHandPair = HandsPair("Second Hands Pair", root);
  r.thirdsHandsPair = HandsPair("Third Hands Pair", root);

  RectTransform* pinch = UiRects::Stretched("Zooming Hands Pair", root);
  auto* pinchPair = pinch->gameObject()->AddComponent<TutorialZoomingHandsPair>();
  ImageColorLerp* firstAppearance = nullptr;
  ImageColorLerp* secondAppearance = nullptr;
  // These calls fill the two fade pointers, so they must come before the pointers are copied into
  // the references.
  pinchPair->zoomingHandFirst = PinchHand(kit, "Zooming Hand First", pinch, firstAppearance);
  pinchPair->zoomingHandSecond = PinchHand(kit, "Zooming Hand Second", pinch, secondAppearance);
  r.zoomingHandsPair = pinchPair;
  r.zoomingFirstHandsLerp = firstAppearance;
  r.zoomingSecondHandsLerp = secondAppearance;

  r.tutorialContinue = Continue(kit, root);

  TutorialHand* hintHand = TutorialHandLayout::Build("Third Hand", root);
  // The button sits in the screen's lower right corner: the hand reaches down to it from the
  // upper left instead of up from below the screen's edge.
  hintHand->transform()->localRotation = Quaternion::Euler(0, 0, kHintHandTurn);
  // A canvas of its own lifts this hand alone to layer 11; the other hands stay on the window's
  // layer.
  auto* hintLayer = hintHand->gameObject()->AddComponent<Canvas>();
  hintLayer->overrideSorting = true;
  hintLayer->sortingOrder = kHintHandSortingOrder;
  r.thirdHand = hintHand;

  SpriteRenderer* white = Cover("White Shraud", root, Color::white());
  auto* whiteLerp = white->gameObject()->AddComponent<ImageColorLerp>();
  whiteLerp->targetSprite = white;
  // The cover is a sprite, not a UI image, so the fade has to be pointed at targetSprite.
  whiteLerp->isUsingImage = false;
  whiteLerp->isLerpingOnEnable = false;
  // Fades from solid white to nothing. Only the alpha changes, so no grey shows on the way, and it
  // runs only when started.
  whiteLerp->startColor = Color::white();
  whiteLerp->endColor = Color(1, 1, 1, 0);
  whiteLerp->lerpDuration = 0.6f;
  r.whiteShraudLerp = whiteLerp;
  return ui;
}
