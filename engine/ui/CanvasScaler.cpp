/*
 * Turns a screen size into one scale factor, and asks the root canvases to refit whenever a scaler
 * is switched on or off.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float widthRatio = screenSize.x / referenceResolution.x;
  const float heightRatio = screenSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
      return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logarithms balances opposite ratios: 2 and 0.5 with a match of 0.5 give logs 1 and
  // -1, so the scale is 1, where a plain average would give 1.25.
  const float logWidth = std::log2(widthRatio);
  const float logHeight = std::log2(heightRatio);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void CanvasScaler::OnEnable() { Canvas::SyncRootCanvases(); }
void CanvasScaler::OnDisable() { Canvas::SyncRootCanvases(); }
