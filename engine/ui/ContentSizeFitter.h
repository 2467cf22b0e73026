#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

// Sizes its own element to what the element's layout components ask for (its text, its group).
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis) override;
  bool controlsOwnRect() const override { return true; }
  unsigned long long LayoutInputsDigest() const override;
  void OnEnable() override;
  void OnDisable() override;
};
