/*
 * Turns shapes given in an object's own units into cairo paths and paints them with outlines
 * measured in picture pixels. The path methods add to the context's current path through Build,
 * and a painting method then uses that path up. Child and Flipped give pens with another matrix on
 * the same context, so a path begun with one pen can be continued or painted by another.
 */
#include "tools/levelgen/Pen.h"

#include <cmath>

namespace levelgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180; }

void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

Pen::Pen(cairo_t* cr, double x, double y, double scale, bool mirrored, double outlinePx)
    : cr_(cr), scale_(scale), outlinePx_(outlinePx) {
  cairo_matrix_t local;
  cairo_matrix_init_translate(&local, x, y);
  // A negative x scale mirrors the object around its anchor, because the scale acts before the
  // move to (x, y).
  cairo_matrix_scale(&local, mirrored ? -scale : scale, scale);
  // Whatever the context already does (drawing only a part of the picture) stays underneath.
  cairo_matrix_t context;
  cairo_get_matrix(cr, &context);
  cairo_matrix_multiply(&matrix_, &local, &context);
}

Pen::Pen(cairo_t* cr, const cairo_matrix_t& matrix, double scale, double outlinePx)
    : cr_(cr), matrix_(matrix), scale_(scale), outlinePx_(outlinePx) {}

// Points are scaled first, then turned, then moved. The scale factor is multiplied along for
// stroke widths, while the outline width is passed on unchanged.
Pen Pen::Child(double x, double y, double scale, double angleDegrees) const {
  cairo_matrix_t m = matrix_;
  cairo_matrix_translate(&m, x, y);
  cairo_matrix_rotate(&m, Radians(angleDegrees));
  cairo_matrix_scale(&m, scale, scale);
  return Pen(cr_, m, scale_ * scale, outlinePx_);
}

// Mirrors around local x = 0. The scale factor stays positive because line widths are computed
// from it.
Pen Pen::Flipped() const {
  cairo_matrix_t m = matrix_;
  cairo_matrix_scale(&m, -1, 1);
  return Pen(cr_, m, scale_, outlinePx_);
}

// Paths are built under the object's matrix but painted under the identity, so that line widths
// stay in picture pixels.
template <typename BuildPath>
Pen& Pen::Build(BuildPath&& build) {
  // The current path is not part of cairo's saved state, so it survives the restore while the
  // matrix is put back.
  cairo_save(cr_);
  cairo_set_matrix(cr_, &matrix_);
  build();
  cairo_restore(cr_);
  return *this;
}

Pen& Pen::MoveTo(double x, double y) {
  return Build([&] { cairo_move_to(cr_, x, y); });
}

Pen& Pen::LineTo(double x, double y) {
  return Build([&] { cairo_line_to(cr_, x, y); });
}

Pen& Pen::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  return Build([&] { cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3); });
}

Pen& Pen::Close() {
  return Build([&] { cairo_close_path(cr_); });
}

Pen& Pen::Circle(double cx, double cy, double r) { return Ellipse(cx, cy, r, r); }

Pen& Pen::Ellipse(double cx, double cy, double rx, double ry) {
  return Build([&] {
    // Starts a separate shape; without it a straight line would join the current point to the
    // start of the arc.
    cairo_new_sub_path(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr_);
  });
}

Pen& Pen::Rect(double x, double y, double w, double h) {
  return Build([&] { cairo_rectangle(cr_, x, y, w, h); });
}

Pen& Pen::RoundRect(double x, double y, double w, double h, double radius) {
  // Half the shorter side is the largest radius whose corners still fit: a box of 0.4 by 0.2 with
  // radius 0.3 uses 0.1.
  const double r = std::fmin(radius, std::fmin(w, h) / 2);
  return Build([&] {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
  });
}

Pen& Pen::Polygon(std::initializer_list<double> xy) {
  return Build([&] {
    cairo_new_sub_path(cr_);
    // Takes the numbers in pairs and ignores an odd one at the end. The first point starts the
    // shape, since there is no current point yet.
    for (auto it = xy.begin(); it + 1 < xy.end(); it += 2) cairo_line_to(cr_, it[0], it[1]);
    cairo_close_path(cr_);
  });
}

Pen& Pen::Star(double cx, double cy, double outer, double inner, int points, double angleDegrees) {
  return Build([&] {
    cairo_new_sub_path(cr_);
    // Outer and inner corners alternate, starting with an outer one at angleDegrees. Five points
    // give ten corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
      const double r = i % 2 == 0 ? outer : inner;
      const double a = Radians(angleDegrees) + i * kPi / points;
      cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
  });
}

Pen& Pen::EllipseArc(double cx, double cy, double rx, double ry, double fromDegrees,
                     double toDegrees) {
  return Build([&] {
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    // The order of the angles sets the direction. cairo_arc raises a smaller end angle by full
    // turns, so 90 to 0 would sweep 270 degrees instead of going back 90.
    if (toDegrees >= fromDegrees) {
      cairo_arc(cr_, 0, 0, 1, Radians(fromDegrees), Radians(toDegrees));
    } else {
      cairo_arc_negative(cr_, 0, 0, 1, Radians(fromDegrees), Radians(toDegrees));
    }
  });
}

// Starts no new shape, so a line joins the current point to the start of the arc.
Pen& Pen::Arc(double cx, double cy, double r, double fromDegrees, double toDegrees) {
  return Build([&] {
    if (toDegrees >= fromDegrees) {
      cairo_arc(cr_, cx, cy, r, Radians(fromDegrees), Radians(toDegrees));
    } else {
      cairo_arc_negative(cr_, cx, cy, r, Radians(fromDegrees), Radians(toDegrees));
    }
  });
}

// The stroke is centred on the edge, hence the double width: for an outline of 3 it is 6 wide, and
// the fill that follows covers the inner 3. The path is kept for that fill.
void Pen::StrokeOutline(const Colour& colour) {
  cairo_set_line_width(cr_, 2 * outlinePx_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr_, colour.Outline());
  cairo_stroke_preserve(cr_);
}

void Pen::Paint(const Colour& fill) {
  StrokeOutline(fill);
  Fill(fill);
}

void Pen::PaintGradient(const Colour& top, const Colour& bottom, double y0, double y1) {
  double x0 = 0, x1 = 0, dy0 = y0, dy1 = y1;
  // matrix_ leads to device space, but the pattern is read in the context's current user space, so
  // both ends are converted back.
  cairo_matrix_transform_point(&matrix_, &x0, &dy0);
  cairo_matrix_transform_point(&matrix_, &x1, &dy1);
  cairo_device_to_user(cr_, &x0, &dy0);
  cairo_device_to_user(cr_, &x1, &dy1);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, dy0, x1, dy1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  // This has to come before the pattern is set, because it replaces the source colour.
  StrokeOutline(top.Mix(bottom, 0.5));
  cairo_set_source(cr_, pattern);
  cairo_fill(cr_);
  // The context keeps its own reference while the pattern is its source.
  cairo_pattern_destroy(pattern);
}

void Pen::Fill(const Colour& fill) {
  SetColour(cr_, fill);
  cairo_fill(cr_);
}

void Pen::Stroke(const Colour& colour, double width) {
  // Painting happens outside the object's matrix, so the width is scaled by hand: 0.1 at scale 200
  // gives 20.
  cairo_set_line_width(cr_, width * scale_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr_, colour);
  cairo_stroke(cr_);
}

void Pen::StrokeOutlined(const Colour& colour, double width) {
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  // The wide dark stroke goes first and the narrower one covers its middle, leaving outlinePx_ on
  // each side. Width 0.05 at scale 200 with an outline of 3 strokes 16, then 10.
  cairo_set_line_width(cr_, width * scale_ + 2 * outlinePx_);
  SetColour(cr_, colour.Outline());
  cairo_stroke_preserve(cr_);
  cairo_set_line_width(cr_, width * scale_);
  SetColour(cr_, colour);
  cairo_stroke(cr_);
}

void Pen::Line(const Colour& colour) {
  cairo_set_line_width(cr_, outlinePx_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr_, colour);
  cairo_stroke(cr_);
}

// Uses up the path. Each call needs its own ClipEnd, which also brings back the colour and line
// settings saved here.
void Pen::ClipBegin() {
  cairo_save(cr_);
  cairo_clip(cr_);
}

void Pen::ClipEnd() { cairo_restore(cr_); }

}  // namespace levelgen
