#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

// Where the game's screen lies in the drawing output: scaled to fit whole and centred, with bars
// on the sides that do not match its aspect ratio. Screen points count from the lower-left corner
// (as the engine counts them); output pixels count from the top-left corner (as SDL counts them).
struct CanvasView {
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;
  float screenWidth = 0;
  float screenHeight = 0;

  static CanvasView Fit(int outputWidth, int outputHeight, int screenWidth, int screenHeight);

  Vector2 ToOutput(Vector2 screenPoint) const;
  Vector2 ToScreen(Vector2 outputPoint) const;
  // The screen's area in output pixels, x and y from the top-left.
  Rect OutputArea() const;
};
