/*
 * Measures a row or column of children and then places them, one axis at a time. CalcAlongAxis
 * folds the children's sizes into the group's own minimum, preferred and flexible totals, and
 * SetChildrenAlongAxis reads those totals back to share out the rectangle's real size. Both take a
 * child's sizes from GetChildSizes with the same flags, so what was measured is what gets placed.
 * An axis must therefore be calculated before it is set.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutDigest.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace {
float On(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float On(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// A setting left out of this digest could change between frames without a rebuild; padding and
// alignment are added by the base class.
unsigned long long HorizontalOrVerticalLayoutGroup::SettingsDigest() const {
  return LayoutDigest()
      .Add(spacing)
      .Add(childForceExpandWidth)
      .Add(childForceExpandHeight)
      .Add(childControlWidth)
      .Add(childControlHeight)
      .Add(childScaleWidth)
      .Add(childScaleHeight)
      .value();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
  if (controlSize) {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // An uncontrolled child keeps its sizeDelta. The minimum of 0 lets only its cell shrink when
    // space is short, not the child.
    min = 0;
    preferred = On(child->sizeDelta(), axis);
    flexible = 0;
  }
  // Raises the weight to at least 1: a child with flexible size 0 gets 1, while one with 3 keeps
  // 3.
  if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding =
      static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // Across the direction of the row or column, the largest child decides; along it, they add up.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    // Placement advances by the scaled size, so the totals have to count scaled sizes too.
    if (useScale) {
      const float scale = On(child->localScale, axis);
      min *= scale;
      preferred *= scale;
      flexible *= scale;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after each child, one too many. Widths 50 and 30 with spacing 10 and no
  // padding sum to 100, and the true need is 90. An empty group added no gap, so nothing is taken
  // off.
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps preferred from falling below minimum, so the interpolation range in SetChildrenAlongAxis
  // is never negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = On(rectTransform()->rect().size(), axis);
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  // True for a row's heights and a column's widths, where each child is fitted to the inner span
  // on its own instead of sharing it.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const float paddingOnAxis =
      static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  if (alongOtherAxis) {
    const float innerSize = size - paddingOnAxis;
    for (RectTransform* child : rectChildren()) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = useScale ? On(child->localScale, axis) : 1.f;
      // With size 100 and padding 20 the inner span is 80: a child preferring 50 stays at 50 when
      // its flexible size is 0, and fills 80 when it is above 0.
      const float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
      const float startOffset = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, required, scale);
      } else {
        // The child keeps its size and is aligned inside its cell: 50 in a cell of 80 at alignment
        // 0.5 moves by 15.
        const float offsetInCell = (required - On(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, startOffset + offsetInCell, scale);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0;
  const float totalPreferred = preferredSize(axis);
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (flexibleSize(axis) == 0) {
      // Nobody wants the surplus, so the whole block is aligned. Padding is taken off because
      // GetStartOffset adds it again.
      pos = GetStartOffset(axis, totalPreferred - paddingOnAxis);
    } else if (flexibleSize(axis) > 0) {
      // Surplus per unit of flexible size: 60 left over for weights 1 and 2 gives 20 per unit, so
      // 20 and 40.
      itemFlexibleMultiplier = surplus / flexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Otherwise a group with minimum 100, preferred 200 and size
  // 150 gets 0.5, which puts each child halfway between its own two sizes.
  if (minSize(axis) != totalPreferred) {
    minMaxLerp = Mathf::Clamp01((size - minSize(axis)) / (totalPreferred - minSize(axis)));
  }
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = useScale ? On(child->localScale, axis) : 1.f;
    const float childSize =
        Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - On(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    pos += childSize * scale + spacing;
  }
}
