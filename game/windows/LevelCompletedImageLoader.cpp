/*
 * Rebuilds the won level's picture for display: the sprite goes into the image, and the upper
 * differences are copied with their patches and circled. SetLvlImageAndDifferences clears the old
 * copies, fits the frame and settles targetCircleScale before copying, because CopyDifference
 * reads that field. LevelPictureScale then switches the object on and runs the scale-in, whose end
 * passes control to the game controller. OnDisable hides the object and drops the sprite, so each
 * showing needs both calls again.
 */
#include "game/windows/LevelCompletedImageLoader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"

namespace {
constexpr float kCircleScale = 0.5f;

// Carries over the layout values only; scale and rotation stay as the new object has them. Offsets
// and size are relative to the anchors, so the copy matches its source when both parents have the
// same size.
RectTransform* CopyRect(const RectTransform& source, const std::string& name, Transform* parent) {
  GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rect = static_cast<RectTransform*>(object->transform());
  rect->SetAnchors(source.anchorMin(), source.anchorMax());
  rect->SetPivot(source.pivot());
  rect->SetSizeDelta(source.sizeDelta());
  rect->SetAnchoredPosition(source.anchoredPosition());
  return rect;
}
}  // namespace

void LevelCompletedImageLoader::SetProperRectToParent(RectTransform* rectTransform) {
  if (!rectTransform || !levelPictureSizerParent) return;
  levelPictureSizerParent->SetAnchors(rectTransform->anchorMin(), rectTransform->anchorMax());
}

void LevelCompletedImageLoader::SetLvlImageAndDifferences(std::shared_ptr<Sprite> levelSprite,
                                                          Transform* upDifferencesParent) {
  if (levelImage) levelImage->SetSprite(std::move(levelSprite));
  // Runs before the checks below, so a missing source leaves the picture without the previous
  // level's circles.
  ClearFoundDifferencesAndCircles();
  auto* source = dynamic_cast<RectTransform*>(upDifferencesParent);
  if (!source || !differencesAndCirclesParent) return;
  FitPicture(source->rect().size());

  RectTransform* copy =
      CopyRect(*source, source->gameObject()->name, differencesAndCirclesParent.get());
  auto* controller = GameController::Instance();
  const DifferencesLevel* level = controller ? controller->Level() : nullptr;
  const auto settings = GameSettings::Instance();
  const float hardScale = settings ? settings->hardLevelsParametres.hardLevelsCircleScale
                                   : HardLevelsParametres().hardLevelsCircleScale;
  // With a hard-level scale of 0.8 the circles get 0.8 * 0.5 = 0.4; an ordinary level, or no level
  // at all, gives 0.5.
  const float scale = level && level->IsHardLvl() ? hardScale * kCircleScale : kCircleScale;
  targetCircleScale = Vector3(scale, scale, scale);
  for (int i = 0; i < source->childCount(); ++i) CopyDifference(source->GetChild(i), copy);
}

// The smaller ratio keeps the whole picture inside the sizer without distortion: 1000x500 in a
// room of 500x400 gives min(0.5, 0.8) = 0.5, shown as 500x250. The room is measured once, here, so
// the sizer's anchors must be set beforehand. An empty picture size is refused, as it would divide
// by zero.
void LevelCompletedImageLoader::FitPicture(Vector2 pictureSize) {
  if (!pictureFrame || !levelPictureSizerParent || pictureSize.x <= 0 || pictureSize.y <= 0) {
    return;
  }
  pictureFrame->SetSizeDelta(pictureSize);
  const Vector2 room = levelPictureSizerParent->rect().size();
  const float fit = std::min(room.x / pictureSize.x, room.y / pictureSize.y);
  pictureFrame->localScale = Vector3(fit, fit, 1);
}

// A child without a trigger is still copied as a bare rectangle, so DifferencesCount includes it;
// a child that is not a RectTransform is left out.
void LevelCompletedImageLoader::CopyDifference(Transform* difference, Transform* parent) {
  auto* rect = dynamic_cast<RectTransform*>(difference);
  if (!rect) return;
  RectTransform* copy = CopyRect(*rect, rect->gameObject()->name, parent);
  auto* trigger = rect->gameObject()->GetComponent<DifferenceTrigger>();
  if (!trigger) return;
  if (const Image* patch = trigger->components._image.get()) {
    RectTransform* patchCopy =
        CopyRect(*static_cast<RectTransform*>(patch->transform()), "Image", copy);
    auto* image = patchCopy->gameObject()->AddComponent<Image>();
    image->SetSprite(patch->sprite());
    image->raycastTarget = false;
    // A patch that was switched off in the level stays switched off in the copy.
    patchCopy->gameObject()->SetActive(patch->gameObject()->activeSelf());
  }
  if (!findCircleTemplate) return;
  GameObject* circle = Instantiate(findCircleTemplate, copy);
  circle->transform()->localPosition =
      trigger->centerTransform ? trigger->centerTransform->localPosition : Vector3::zero();
  circle->transform()->localScale = targetCircleScale;
  circle->SetActive(true);
}

void LevelCompletedImageLoader::ClearFoundDifferencesAndCircles() {
  if (!differencesAndCirclesParent) return;
  // Goes from the last child down because detaching shortens the list; counting up would skip
  // every other child.
  for (int i = differencesAndCirclesParent->childCount() - 1; i >= 0; --i) {
    GameObject* child = differencesAndCirclesParent->GetChild(i)->gameObject();
    // Taken off at once, so that a copy made in the same frame is the only one counted.
    child->transform()->SetParent(nullptr, false);
    Destroy(child);
  }
}

void LevelCompletedImageLoader::LevelPictureScale() {
  gameObject()->SetActive(true);
  // Without an animation the end is called directly, so the controller's step after the level
  // still happens.
  if (!pictureScale) {
    LevelPictureScaleEnd();
    return;
  }
  pictureScale->StartAnimation(transform(), [self = Ref<LevelCompletedImageLoader>(this)] {
    if (self) self->LevelPictureScaleEnd();
  });
}

void LevelCompletedImageLoader::LevelPictureScaleEnd() {
  if (auto* controller = GameController::Instance()) controller->ShowAdAfterLvl();
}

const std::shared_ptr<Sprite>& LevelCompletedImageLoader::LevelSprite() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::shared_ptr<Sprite> kNone;
  return levelImage ? levelImage->sprite() : kNone;
}

// The parent's first child is the copy of the whole differences container, and its children are
// the differences: one container holding five gives 5, not 1.
int LevelCompletedImageLoader::DifferencesCount() const {
  if (!differencesAndCirclesParent || differencesAndCirclesParent->childCount() == 0) return 0;
  return differencesAndCirclesParent->GetChild(0)->childCount();
}

void LevelCompletedImageLoader::OnDisable() {
  // Clears the object's own active flag too, so showing the window again does not bring the
  // picture back until LevelPictureScale does.
  gameObject()->SetActive(false);
  // The finished picture is shown again only after the next level hands its own over; until
  // then its pixels need not stay loaded.
  if (levelImage) levelImage->SetSprite(nullptr);
}
