#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/LevelArt.h"

namespace artgen {

struct Point {
  double x = 0;
  double y = 0;
};

// Builds one closed shape on a pen, so it can be painted, shaded and clipped to more than once.
using Shape = std::function<void(Pen&)>;

// A polygon whose corners are rounded by `radius` (capped at half of each side): soft stars,
// triangles and arrows.
void RoundedPolygon(Pen& pen, const std::vector<Point>& corners, double radius);
std::vector<Point> StarCorners(double cx, double cy, double outer, double inner, int points);
// A heart filling the box (cx - w/2 .. cx + w/2, top .. top + h).
void HeartPath(Pen& pen, double cx, double top, double w, double h);

// Paints `shape` with a top-to-bottom gradient from a lighter `base` to `base`, inside the soft
// dark outline; `top` and `bottom` are the shape's extent in the pen's units.
void PaintShaded(Pen& pen, const Shape& shape, const Colour& base, double top, double bottom,
                 double lift = 0.3);
// The glossy light band over the upper part of a shape: a white ellipse clipped to the shape.
void Sheen(Pen& pen, const Shape& shape, double cx, double cy, double rx, double ry,
           double alpha = 0.35);
// The flat shadow under a shape, moved down by `dy` pen units.
void DropShadow(Pen& pen, const Shape& shape, double dy, double alpha = 0.2);
// Cuts `shape` out of what is drawn (to transparency) and rims the cut with the outline colour of
// `around`, so a gear's hole shows the button under the icon.
void Punch(Pen& pen, const Shape& shape, const Colour& around);
// A line drawn with a round pen `width` units wide.
struct StrokedPath {
  Shape path;
  double width = 0;
};
// Paints filled areas and stroked lines as one figure with one outline around all of it, as a
// bent arrow or a pair of beamed notes: every outline first, then every fill.
void PaintUnion(Pen& pen, const std::vector<Shape>& areas, const std::vector<StrokedPath>& lines,
                const Colour& fill, double outlinePx);
// A soft round glow fading from `colour` at the centre to nothing at `radius`.
void Glow(cairo_t* cr, double cx, double cy, double radius, const Colour& colour);

}  // namespace artgen
