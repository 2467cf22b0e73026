#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

// Sizes set by hand for an element of a layout group; negative values leave the size to the
// element's other components. ignoreLayout takes the element out of its group's arrangement.
class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int priority = 1;

  float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float preferredSize(int axis) const override {
    return axis == 0 ? preferredWidth : preferredHeight;
  }
  float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int layoutPriority() const override { return priority; }

  // Folds every field into a digest, so that groups notice a change made between frames.
  unsigned long long Digest() const;

  void OnEnable() override;
  void OnDisable() override;
};
