#include "game/windows/LevelCompletedImageLoader.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameController.h"

void LevelCompletedImageLoader::SetProperRectToParent(RectTransform* rectTransform) {
  _pictureArea = rectTransform;
}

void LevelCompletedImageLoader::SetLvlImageAndDifferences(std::shared_ptr<Sprite> levelSprite,
                                                          Transform* upDifferencesParent) {
  _levelSprite = std::move(levelSprite);
  _differencesCount = upDifferencesParent ? upDifferencesParent->childCount() : 0;
}

void LevelCompletedImageLoader::LevelPictureScaleEnd() {
  if (auto* controller = GameController::Instance()) controller->ShowAdAfterLvl();
}
