#pragma once
#include "engine/core/Ref.h"

class DifferenceTrigger;
class Image;
class RectTransform;

// The parts of one side of a difference pair, wired by the level template.
struct DifferenceComponents {
  Ref<DifferenceTrigger> pair;
  int index = 0;
  Ref<RectTransform> _rectTransform;
  // The hit area: its raycast-target switch turns taps on this side on and off.
  Ref<Image> tapImage;
  // The patch drawn over this copy of the picture (a child named "Image"); empty on the side that
  // shows the picture unchanged.
  Ref<Image> _image;
};
