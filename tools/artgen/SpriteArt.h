#pragma once

#include <array>
#include <functional>
#include <string>

#include "tools/artgen/LevelArt.h"

namespace artgen {

// One sprite of an atlas: its size in pixels at the 1080 px wide reference screen, where its pivot
// sits (0..1 from the bottom left, as the interface reads it), its 9-slice border and how to draw
// it. The pen draws in the sprite's own pixels, origin top-left.
struct SpriteArt {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<void(Pen&)> draw;
  std::array<double, 2> pivot = {0.5, 0.5};
  // left, bottom, right, top, in pixels; zeros when the sprite does not stretch.
  std::array<int, 4> border = {0, 0, 0, 0};
};

// The soft dark outline of interface art, in pixels.
inline constexpr double kOutlinePx = 3.0;

// A pen in pixel units on `cr` with the interface outline.
inline Pen PixelPen(cairo_t* cr, double outlinePx = kOutlinePx) {
  return Pen(cr, 0, 0, 1, false, outlinePx);
}

}  // namespace artgen
