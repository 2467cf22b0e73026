#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RectTransform;
class Sprite;
class Transform;

// The finished picture on the level-complete window. The picture and its circled differences are
// not drawn yet: the loader keeps what it was handed, and its scale-in ends at once.
class LevelCompletedImageLoader : public Component {
 public:
  void SetProperRectToParent(RectTransform* rectTransform);
  void SetLvlImageAndDifferences(std::shared_ptr<Sprite> levelSprite,
                                 Transform* upDifferencesParent);
  void ClearFoundDifferencesAndCircles() { _differencesCount = 0; }
  void LevelPictureScale() { LevelPictureScaleEnd(); }
  // The end of the picture's scale-in hands control back to the game controller.
  void LevelPictureScaleEnd();

  const std::shared_ptr<Sprite>& LevelSprite() const { return _levelSprite; }
  int DifferencesCount() const { return _differencesCount; }

 private:
  Ref<RectTransform> _pictureArea;
  std::shared_ptr<Sprite> _levelSprite;
  int _differencesCount = 0;
};
