/*
 * Passes true for vertical to the shared base code; the LayoutGroup step must come before
 * CalcAlongAxis.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

// Children one under another, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override {
    LayoutGroup::CalculateLayoutInput(axis);
    CalcAlongAxis(axis, true);
  }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};
