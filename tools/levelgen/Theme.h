#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/Backgrounds.h"

namespace levelgen {

// A part of a theme's picture where objects of some kinds stand: the sky, a shelf, the sea bed.
struct Zone {
  std::vector<int> kinds;
  // Where anchors (the bottom centre of an object) may lie, in picture pixels.
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  // Object heights at the zone's top and bottom edge: farther is smaller.
  double sizeTop = 100;
  double sizeBottom = 100;
  // Objects on an ordinary level.
  int count = 0;
  // When set, anchors sit exactly on one of these lines (shelves, tables, roads).
  std::vector<double> rows;
  // Objects hang or swim, so they may move up and down as well.
  bool floating = false;
  // Anchors lie inside the ellipse inscribed in the zone's box (a pond).
  bool oval = false;
};

struct Theme {
  std::string name;
  BackgroundPainter paint = nullptr;
  // Back to front: later zones are painted over earlier ones.
  std::vector<Zone> zones;
};

const std::vector<Theme>& Themes();
// -1 when no theme has that name.
int FindTheme(std::string_view name);

}  // namespace levelgen
