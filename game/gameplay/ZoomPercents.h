#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RectTransform;
class Text;

// Holds the two zoom-percentage labels over the two pictures. The labels are not placed over the
// viewports yet; the holder only keeps them and the viewports it was given.
class ZoomPercents : public Component {
 public:
  std::vector<Ref<Text>> labels;

  void SetPositions(RectTransform* upper, RectTransform* lower);

 private:
  Ref<RectTransform> _upperScroll;
  Ref<RectTransform> _lowerScroll;
};
