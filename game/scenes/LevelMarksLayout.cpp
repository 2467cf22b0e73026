/*
 * Builds the marks that a level shows on top of its pictures: the checkmark row, the pool of found
 * circles, the pool of miss marks and the animator that ties the row and circles together at the
 * end. The single marks are prefabs, built later by the components that own them, while the
 * holders are created at once and returned together in a LevelMarks. The marks ignore taps, so
 * they do not get in the way of the triggers below.
 */
#include "game/scenes/LevelMarksLayout.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/RotationZByCurve.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/Error.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/FindCircle.h"
#include "game/gameplay/FindCirclesPool.h"
#include "game/gameplay/LevelCompleteAnimator.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"

using Moravine::Animations::ScalingByCurve;

namespace {
// At full size nine marks fit the row, 756 of its 800 units. Fifteen marks get about 53 units
// each, so they have to be scaled below roughly 0.63 to stay clear of one another.
constexpr Vector2 kCheckmarkSize{84, 84};
// Fifteen marks at their smallest scale still fit side by side.
constexpr float kRowWidth = 800;
constexpr int kMissMarks = 6;

Image* Picture(const std::shared_ptr<Sprite>& sprite, const std::string& name, Transform* parent,
               Vector2 size) {
  auto* image = UiRects::Centred(name, parent, {}, size)->gameObject()->AddComponent<Image>();
  image->SetSprite(sprite);
  image->raycastTarget = false;
  return image;
}

ScalingByCurve* Pop(GameObject* object, AnimationCurve curve) {
  auto* scaling = object->AddComponent<ScalingByCurve>();
  scaling->curve = std::move(curve);
  return scaling;
}

// The closed and opened pictures are siblings in one spot. The bright one is a child of the opened
// picture, so it lies above it and disappears with it whenever that one is inactive.
GameObject* BuildCheckmark(const ModalLayout& kit, Transform* parent) {
  RectTransform* rect = UiRects::Centred("DifferenceCheckmark", parent, {}, kCheckmarkSize);
  auto* checkmark = rect->gameObject()->AddComponent<DifferenceCheckmark>();
  RectTransform* images = UiRects::Stretched("Images", rect);
  checkmark->imagesParent = images->gameObject();
  checkmark->closed = Picture(kit.UiSprite("checkmark_off"), "Closed", images, kCheckmarkSize);
  checkmark->opened = Picture(kit.UiSprite("checkmark_on"), "Opened", images, kCheckmarkSize);
  checkmark->openedBright = Picture(kit.UiSprite("checkmark_on_bright"), "Bright",
                                    checkmark->opened->transform(), kCheckmarkSize);
  // Works on the mark's root, above the separate images holder, so a scale given to the holder is
  // multiplied with the pop and not overwritten by it.
  checkmark->scalingAnimation =
      Pop(rect->gameObject(), AnimationCurve{{0, 1}, {0.12f, 1.35f}, {0.3f, 1}});
  auto* bright = rect->gameObject()->AddComponent<ImageColorByCurve>();
  // The bright picture goes from opaque to invisible in half a second and uncovers the opened
  // picture beneath, so the mark seems to flash and then settle.
  bright->startColor = Color::white();
  bright->endColor = Color{1, 1, 1, 0};
  bright->curve = AnimationCurve::Linear(0, 0, 0.5f, 1);
  checkmark->brightOpenImageColorAnimation = bright;
  return rect->gameObject();
}

GameObject* BuildFindCircle(const ModalLayout& kit, Transform* parent) {
  RectTransform* rect = UiRects::Centred("Find Circle", parent, {}, {176, 176});
  // Stored hidden, so that copies start hidden.
  rect->gameObject()->SetActive(false);
  auto* circle = rect->gameObject()->AddComponent<FindCircle>();
  circle->image = Picture(kit.UiSprite("found_circle"), "Image", rect, {176, 176});
  // Starts at 0.2 and not at 0, so the circle is visible from its first frame, then overshoots to
  // 1.15 and rests at 1 after 0.32 seconds.
  circle->scalingAnimation =
      Pop(rect->gameObject(), AnimationCurve{{0, 0.2f}, {0.18f, 1.15f}, {0.32f, 1}});
  return rect->gameObject();
}

GameObject* BuildError(const ModalLayout& kit, Transform* parent) {
  RectTransform* rect = UiRects::Centred("Error", parent, {}, {112, 112});
  auto* mark = rect->gameObject()->AddComponent<Error>();
  Image* image = Picture(kit.UiSprite("miss_mark"), "Image Pivot", rect, {112, 112});
  mark->imagePivot = image->transform();
  auto* rotation = rect->gameObject()->AddComponent<RotationZByCurve>();
  // A short wobble: an eighth of a turn each way and back, half a second in all.
  rotation->curve = AnimationCurve{{0, 0}, {0.12f, 0.125f}, {0.3f, -0.125f}, {0.5f, 0}};
  mark->rotationAnimation = rotation;
  return rect->gameObject();
}

DifferencesUI* BuildCheckmarkRow(const ModalLayout& kit, Transform* parent) {
  RectTransform* row = UiRects::Centred("Differences UI", parent, {}, {kRowWidth, 100});
  // Pinned to the lower left corner of the level interface, with the pivot at the middle of the
  // row's left side. The row therefore covers 20 to 820 across and 25 to 125 upward, centred in
  // the 150 units of the bottom menu.
  row->SetAnchors({0, 0}, {0, 0});
  row->SetPivot({0, 0.5f});
  row->SetAnchoredPosition({20, GameScene::MenuHeight / 2});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->childAlignment = TextAnchor::MiddleCenter;
  // The layout leaves each mark its own size and shares out only the spare width. Five marks of 84
  // use 420 of 800, so each gets 76 more and they stand 160 apart.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = true;
  layout->childForceExpandHeight = false;
  auto* differences = row->gameObject()->AddComponent<DifferencesUI>();
  // The kit is captured by value because the caller's kit is a local, and the prefab is used long
  // after that local is gone.
  differences->differenceCheckmarkTemplate =
      Prefab{"DifferenceCheckmark", [kit](Transform* p) { return BuildCheckmark(kit, p); }};
  return differences;
}
}  // namespace

// The holders are siblings added in drawing order, so found circles lie above the checkmark row
// and miss marks above the circles.
LevelMarks LevelMarksLayout::Build(Transform* parent) {
  const ModalLayout kit;
  LevelMarks marks;
  marks.differencesUI = BuildCheckmarkRow(kit, parent);

  auto* circles = UiRects::Stretched("Find Circles Pool", parent)
                      ->gameObject()
                      ->AddComponent<FindCirclesPool>();
  circles->findCircleTemplate =
      Prefab{"Find Circle", [kit](Transform* p) { return BuildFindCircle(kit, p); }};
  marks.findCirclesPool = circles;

  auto* errors =
      UiRects::Stretched("Errors Pool", parent)->gameObject()->AddComponent<ErrorsPool>();
  errors->errorTemplate = Prefab{"Error", [kit](Transform* p) { return BuildError(kit, p); }};
  errors->poolAmount = kMissMarks;
  marks.errorsPool = errors;

  auto* sweep = UiRects::Stretched("Level Complete Animator", parent)
                    ->gameObject()
                    ->AddComponent<LevelCompleteAnimator>();
  // Receives the same row and circle pool that the caller gets back, so both must be built before
  // it.
  sweep->DifferencesUI = marks.differencesUI;
  sweep->findCirclesPool = circles;
  sweep->delayTime = 0.5f;
  sweep->checkmarksActivateInterval = 0.1f;
  sweep->vibrationActivateInterval = 2;
  marks.levelCompleteAnimator = sweep;
  return marks;
}
