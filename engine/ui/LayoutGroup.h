#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Arranges the active children of its element, except those whose LayoutElement ignores layout.
// Its own size wishes are what its children need, so groups nest.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minSize(int axis) const override { return totalMin_[axis]; }
  float preferredSize(int axis) const override { return totalPreferred_[axis]; }
  float flexibleSize(int axis) const override { return totalFlexible_[axis]; }

  // The horizontal pass collects the children that the vertical pass then uses too.
  void CalculateLayoutInput(int axis) override;
  unsigned long long LayoutInputsDigest() const override;

  RectTransform* rectTransform() const;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places a child along one axis from its parent's left (x) or top (y) edge.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                float scaleFactor);
  // The settings of the derived group, folded into the digest.
  virtual unsigned long long SettingsDigest() const = 0;

 private:
  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};
