#pragma once
#include <vector>

#include "engine/core/Ref.h"

class DifferenceTrigger;
class Image;
class LevelTimer;
class Transform;
class UIZoomImage;

// The parts of a level template, wired when the template is built.
struct DifferencesLevelComponents {
  Ref<LevelTimer> Timer;
  Ref<UIZoomImage> UiZoomImage;
  Ref<Image> upImage;
  Ref<Image> downImage;
  // Their children are the upper and the lower triggers, in pair order.
  Ref<Transform> upDifferencesParent;
  Ref<Transform> downDifferencesParent;
  // Where the found and hint circles of each copy go.
  Ref<Transform> upCirclesParent;
  Ref<Transform> downCirclesParent;
  // Element i of both lists is pair i.
  std::vector<Ref<DifferenceTrigger>> upTriggers;
  std::vector<Ref<DifferenceTrigger>> downTriggers;
};
