#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

// Scales a root canvas so that a layout made for the reference resolution fills any screen.
// With MatchWidthOrHeight, 0 scales by the width ratio, 1 by the height ratio, and values in
// between blend the two on a logarithmic scale.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  // The factor used with ConstantPixelSize.
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;

  float ScaleFactorFor(Vector2 screenSize) const;

  void OnEnable() override;
  void OnDisable() override;
};
