/*
 * Makes hand-set sizes take effect: enabling or disabling marks the layout directly, while field
 * changes are found through the digest.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutDigest.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

// A new field must be added here, or groups miss its changes.
unsigned long long LayoutElement::Digest() const {
  return LayoutDigest()
      .Add(ignoreLayout)
      .Add(minWidth)
      .Add(minHeight)
      .Add(preferredWidth)
      .Add(preferredHeight)
      .Add(flexibleWidth)
      .Add(flexibleHeight)
      .Add(priority)
      .value();
}

void LayoutElement::OnEnable() {
  LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void LayoutElement::OnDisable() {
  LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}
