#pragma once

#include <cairo.h>

#include <initializer_list>

#include "tools/levelgen/Colour.h"

namespace levelgen {

// Draws one object in its own coordinates while keeping outlines a fixed width in picture pixels,
// so a small cup and a large house get the same soft 3 px line. Paths are built in local units
// (an object's height is 1, its anchor at the bottom centre, y upwards is negative) and painted in
// picture pixels.
class Pen {
 public:
  Pen(cairo_t* cr, double x, double y, double scale, bool mirrored, double outlinePx);

  // A pen for a part placed at (x, y) in this pen's units, scaled and turned around that point.
  Pen Child(double x, double y, double scale = 1, double angleDegrees = 0) const;
  Pen Flipped() const;

  Pen& MoveTo(double x, double y);
  Pen& LineTo(double x, double y);
  Pen& CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  Pen& Close();
  Pen& Circle(double cx, double cy, double r);
  Pen& Ellipse(double cx, double cy, double rx, double ry);
  Pen& Rect(double x, double y, double w, double h);
  Pen& RoundRect(double x, double y, double w, double h, double radius);
  Pen& Polygon(std::initializer_list<double> xy);
  Pen& Star(double cx, double cy, double outer, double inner, int points, double angleDegrees);
  // Continues the path along a circle (0 degrees to the right, clockwise on screen).
  Pen& Arc(double cx, double cy, double r, double fromDegrees, double toDegrees);
  Pen& EllipseArc(double cx, double cy, double rx, double ry, double fromDegrees, double toDegrees);

  // Fill with the soft dark outline around it. The outline lies outside the shape, so several
  // overlapping shapes in one path get one outline around their union (clouds, bushes, wool).
  void Paint(const Colour& fill);
  void PaintGradient(const Colour& top, const Colour& bottom, double y0, double y1);
  void Fill(const Colour& fill);
  // Strokes the path, `width` in local units, round ends.
  void Stroke(const Colour& colour, double width);
  // A stroke with an outline of its own: stems, handles, strings.
  void StrokeOutlined(const Colour& colour, double width);
  // A thin line of the outline's width: mouths, seams, creases.
  void Line(const Colour& colour);

  // Limits later painting to the current path until ClipEnd.
  void ClipBegin();
  void ClipEnd();

  double Scale() const { return scale_; }
  cairo_t* Context() const { return cr_; }

 private:
  Pen(cairo_t* cr, const cairo_matrix_t& matrix, double scale, double outlinePx);
  template <typename BuildPath>
  Pen& Build(BuildPath&& build);
  void StrokeOutline(const Colour& colour);

  cairo_t* cr_;
  cairo_matrix_t matrix_;
  double scale_;
  double outlinePx_;
};

}  // namespace levelgen
