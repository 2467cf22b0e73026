/*
 * Computes one uniform scale and two bar offsets in Fit, which the conversions between screen and
 * output then share; both conversions flip y.
 */
#include "engine/backend/sdl/CanvasView.h"

#include <algorithm>

CanvasView CanvasView::Fit(int outputWidth, int outputHeight, int screenWidth, int screenHeight) {
  CanvasView view;
  view.screenWidth = static_cast<float>(screenWidth);
  view.screenHeight = static_cast<float>(screenHeight);
  // Without a usable size the view keeps scale 1 and zero offsets.
  if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return view;
  // The smaller ratio fits both sides: a 1000x1000 screen in 1920x1080 gets scale 1.08 and bars of
  // 420 left and right.
  view.scale = std::min(static_cast<float>(outputWidth) / view.screenWidth,
                        static_cast<float>(outputHeight) / view.screenHeight);
  view.offsetX = (static_cast<float>(outputWidth) - view.screenWidth * view.scale) / 2;
  view.offsetY = (static_cast<float>(outputHeight) - view.screenHeight * view.scale) / 2;
  return view;
}

Vector2 CanvasView::ToOutput(Vector2 screenPoint) const {
  return {offsetX + screenPoint.x * scale, offsetY + (screenHeight - screenPoint.y) * scale};
}

Vector2 CanvasView::ToScreen(Vector2 outputPoint) const {
  if (scale <= 0) return {};
  return {(outputPoint.x - offsetX) / scale, screenHeight - (outputPoint.y - offsetY) / scale};
}

Rect CanvasView::OutputArea() const {
  return {offsetX, offsetY, screenWidth * scale, screenHeight * scale};
}
