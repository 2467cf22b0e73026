/*
 * Traces soft outlines on a pen and layers fills, clips and shadows from them through cairo. A
 * shape is a callback expected to add its path, so the painting helpers call it again whenever an
 * earlier fill has used the path up. Results build from back to front: a shadow goes down before
 * its shape, and a sheen goes on after the body is painted.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Each corner is entered at a point r before it and left at a point r after it, so Close supplies
// the last side. Neighbouring corners must differ, because the side lengths are divisors.
void RoundedPolygon(Pen& pen, const std::vector<Point>& corners, double radius) {
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& prev = corners[(i + n - 1) % n];
    const Point& at = corners[i];
    const Point& next = corners[(i + 1) % n];
    const double inLength = std::hypot(at.x - prev.x, at.y - prev.y);
    const double outLength = std::hypot(next.x - at.x, next.y - at.y);
    // Half a side at most, so the curves at its two ends cannot overlap: on a square of side 100,
    // a radius of 60 becomes 50.
    const double r = std::min({radius, inLength / 2, outLength / 2});
    const Point from{at.x + (prev.x - at.x) * r / inLength, at.y + (prev.y - at.y) * r / inLength};
    const Point to{at.x + (next.x - at.x) * r / outLength, at.y + (next.y - at.y) * r / outLength};
    if (i == 0) {
      pen.MoveTo(from.x, from.y);
    } else {
      pen.LineTo(from.x, from.y);
    }
    // A cubic through the corner's control points keeps the tip round but still pointed.
    pen.CurveTo((from.x + 2 * at.x) / 3, (from.y + 2 * at.y) / 3, (to.x + 2 * at.x) / 3,
                (to.y + 2 * at.y) / 3, to.x, to.y);
  }
  pen.Close();
}

std::vector<Point> StarCorners(double cx, double cy, double outer, double inner, int points) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Starts straight up, since y grows downwards; five points give ten corners 36 degrees apart.
    const double a = -kPi / 2 + i * kPi / points;
    corners.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return corners;
}

void HeartPath(Pen& pen, double cx, double top, double w, double h) {
  const double hw = w / 2;
  pen.MoveTo(cx, top + h * 0.26);
  // The control points lie above the box, yet the lobe itself peaks about 0.04 h below `top`.
  pen.CurveTo(cx + hw * 0.2, top - h * 0.04, cx + hw * 1.02, top - h * 0.04, cx + hw,
              top + h * 0.3);
  pen.CurveTo(cx + hw * 0.98, top + h * 0.58, cx + hw * 0.4, top + h * 0.8, cx, top + h);
  pen.CurveTo(cx - hw * 0.4, top + h * 0.8, cx - hw * 0.98, top + h * 0.58, cx - hw, top + h * 0.3);
  pen.CurveTo(cx - hw * 1.02, top - h * 0.04, cx - hw * 0.2, top - h * 0.04, cx, top + h * 0.26);
  pen.Close();
}

void PaintShaded(Pen& pen, const Shape& shape, const Colour& base, double top, double bottom,
                 double lift) {
  shape(pen);
  pen.PaintGradient(base.Lighter(lift), base, top, bottom);
}

void Sheen(Pen& pen, const Shape& shape, double cx, double cy, double rx, double ry, double alpha) {
  shape(pen);
  pen.ClipBegin();
  pen.Ellipse(cx, cy, rx, ry).Fill(kWhite.WithAlpha(alpha));
  pen.ClipEnd();
}

void DropShadow(Pen& pen, const Shape& shape, double dy, double alpha) {
  Pen moved = pen.Child(0, dy);
  shape(moved);
  moved.Fill(kInk.WithAlpha(alpha));
}

void Punch(Pen& pen, const Shape& shape, const Colour& around) {
  cairo_t* cr = pen.Context();
  shape(pen);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  // The path is not part of the state cairo_restore brings back, so the one kept by the fill is
  // dropped before the shape is traced again.
  cairo_new_path(cr);
  shape(pen);
  pen.Line(around.Outline());
}

void PaintUnion(Pen& pen, const std::vector<Shape>& areas, const std::vector<StrokedPath>& lines,
                const Colour& fill, double outlinePx) {
  cairo_t* cr = pen.Context();
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const bool outline : {true, false}) {
    const Colour colour = outline ? fill.Outline() : fill;
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    for (const Shape& area : areas) {
      area(pen);
      cairo_set_line_width(cr, 2 * outlinePx);
      outline ? cairo_stroke(cr) : cairo_fill(cr);
    }
    for (const StrokedPath& line : lines) {
      line.path(pen);
      cairo_set_line_width(cr, line.width * pen.Scale() + (outline ? 2 * outlinePx : 0));
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, const Colour& colour) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(pattern, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(pattern, 0.45, colour.r, colour.g, colour.b, colour.a * 0.45);
  cairo_pattern_add_color_stop_rgba(pattern, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, pattern);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to the pattern.
  cairo_pattern_destroy(pattern);
}

}  // namespace artgen
