#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override {
    LayoutGroup::CalculateLayoutInput(axis);
    CalcAlongAxis(axis, false);
  }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};
