#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/foundation/ScalingByCurve.h"

class Image;
class RectTransform;
class Sprite;
class Transform;

// The finished picture on the level-complete window: the level's picture with a copy of its
// upper differences, each circled, placed where the level's pictures sat and scaled in.
class LevelCompletedImageLoader : public Component {
 public:
  Ref<Image> levelImage;
  // Takes the anchors of the game window's content rectangle.
  Ref<RectTransform> levelPictureSizerParent;
  // Sized to the picture's pixels and scaled to fit the sizer; holds the picture and the copies.
  Ref<RectTransform> pictureFrame;
  Ref<Transform> differencesAndCirclesParent;
  Prefab findCircleTemplate;
  Ref<Moravine::Animations::ScalingByCurve> pictureScale;
  Vector3 targetCircleScale = Vector3::one();

  void SetProperRectToParent(RectTransform* rectTransform);
  void SetLvlImageAndDifferences(std::shared_ptr<Sprite> levelSprite,
                                 Transform* upDifferencesParent);
  void ClearFoundDifferencesAndCircles();
  void LevelPictureScale();
  // The end of the picture's scale-in hands control back to the game controller.
  void LevelPictureScaleEnd();

  const std::shared_ptr<Sprite>& LevelSprite() const;
  // The copied differences under the picture.
  int DifferencesCount() const;

  void OnDisable() override;

 private:
  void FitPicture(Vector2 pictureSize);
  void CopyDifference(Transform* difference, Transform* parent);
};
