/*
 * Sets the element's own width or height, one axis per call, to the minimum or preferred size that
 * LayoutUtility reports. It stays registered with LayoutRebuilder while enabled, and feeds both
 * fit modes into its digest so that a changed mode can be noticed.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutDigest.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (fit == FitMode::Unconstrained || !rect) return;
  // Unconstrained has already returned, so anything but MinSize means PreferredSize.
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                             : LayoutUtility::GetPreferredSize(rect, axis);
  rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

unsigned long long ContentSizeFitter::LayoutInputsDigest() const {
  return LayoutDigest().Add(horizontalFit).Add(verticalFit).value();
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this, this); }

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }
