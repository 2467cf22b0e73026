#pragma once
#include "engine/ui/LayoutGroup.h"

// Lays its children out in a row (horizontal) or a column (vertical), with spacing between them.
// With child control, the group sets their sizes from their layout wishes; with force expand,
// every child also takes a share of the space left over.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);
  unsigned long long SettingsDigest() const override;

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};
