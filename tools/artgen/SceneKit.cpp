/*
 * Draws the reusable parts of an area scene, from hills, ground and paths to walls, windows,
 * hanging strings and flowers, straight onto the canvas in the order they are called. Far scenery
 * sets its own cairo sources and line widths, while solid pieces go through the Pen's painting
 * calls. Functions that take a Random advance the caller's generator, so adding, dropping or
 * reordering such calls changes the scatter of everything drawn after them. Some cairo settings,
 * such as line width and cap, are left changed on return.
 */
#include "tools/artgen/SceneKit.h"

#include <cmath>

#include "tools/artgen/LevelArt.h"
#include "tools/levelgen/RollingHills.h"

namespace artgen::scene {
namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;

void Source(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The caller owns the returned pattern and must destroy it. Above y0 and below y1 cairo goes on
// with the end colours.
cairo_pattern_t* Vertical(double y0, double y1, const Colour& top, const Colour& bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  return pattern;
}

}  // namespace

Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

void FillGradient(cairo_t* cr, double x, double y, double w, double h, const Colour& top,
                  const Colour& bottom) {
  cairo_pattern_t* pattern = Vertical(y, y + h, top, bottom);
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

// y0 and y1 place only the gradient; the shape may reach beyond them. The fill has to preserve the
// path, since the stroke that follows draws along the same one and then clears it.
void FlatShape(Pen& pen, const Shape& shape, const Colour& top, const Colour& bottom, double y0,
               double y1) {
  cairo_t* cr = pen.Context();
  shape(pen);
  cairo_pattern_t* pattern = Vertical(y0, y1, top, bottom);
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
  Source(cr, top.Mix(bottom, 0.5).Darker(0.2));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Hills(cairo_t* cr, Random& rng, double base, double amplitude, const Colour& colour,
           double fillTo) {
  levelgen::RollingHills(cr, rng, kWidth, base, amplitude, colour, fillTo, {1.1, 1.8, 4.3, 0.15});
}

// Each dot is an ellipse 0.6 as tall as it is wide, so r = 10 gives 20 by 12. All of them go into
// one path with a single fill, which keeps a translucent colour from doubling where dots overlap.
void Speckles(cairo_t* cr, Random& rng, int count, double x0, double x1, double y0, double y1,
              double r0, double r1, const Colour& colour) {
  Source(cr, colour);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1), r = rng.Uniform(r0, r1);
    // Stops cairo from drawing a line from the previous ellipse to the start of this one.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
  }
  cairo_fill(cr);
}

// Each tuft is three blades fanning out from x, the middle one 1.3 times as long. Heights run from
// 8 at y0 to 20 at y1, and since they divide by y1 - y0, the two must differ.
void GrassTufts(cairo_t* cr, Random& rng, int count, double x0, double x1, double y0, double y1,
                const Colour& colour) {
  Source(cr, colour);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1);
    // Nearer tufts, lower on the canvas, are taller.
    const double h = 8 + (y - y0) / (y1 - y0) * 12;
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, x + k * 4, y);
      cairo_line_to(cr, x + k * 8, y - h * (k == 0 ? 1.3 : 1));
    }
  }
  cairo_stroke(cr);
}

// One random phase shifts a wave of 10 pixels up and down, one and a half periods across the
// canvas. The sheet overhangs the canvas by 10 pixels at the sides and bottom, which keeps those
// edges out of sight.
void GroundSheet(Pen& pen, Random& rng, double top, const Colour& near, const Colour& far) {
  const double phase = rng.Uniform(0, 2 * kPi);
  pen.MoveTo(-10, kHeight + 10);
  for (int x = -10; x <= kWidth + 10; x += 20) {
    pen.LineTo(x, top + 10 * std::sin(phase + x / kWidth * 3 * kPi));
  }
  pen.LineTo(kWidth + 10, kHeight + 10).Close();
  pen.PaintGradient(far, near, top, kHeight * 0.85);
}

void Stone(Pen& pen, double cx, double cy, double rx, double ry, const Colour& colour) {
  pen.MoveTo(cx - rx, cy)
      .CurveTo(cx - rx, cy - ry * 1.1, cx + rx * 0.8, cy - ry * 1.05, cx + rx, cy - ry * 0.1);
  pen.CurveTo(cx + rx * 1.1, cy + ry, cx - rx * 0.7, cy + ry * 1.1, cx - rx, cy).Close();
  pen.Paint(colour);
  pen.Ellipse(cx - rx * 0.3, cy - ry * 0.4, rx * 0.35, ry * 0.22).Fill(kWhite.WithAlpha(0.4));
}

void StonePath(Pen& pen, Random& rng, double x0, double y0, double w0, double x1, double y1,
               double w1, const Colour& colour) {
  // The bed of the path first, then its stones, farther ones smaller.
  pen.MoveTo(x0 - w0 / 2, y0)
      .LineTo(x0 + w0 / 2, y0)
      .CurveTo(x0 + w0, (y0 + y1) / 2, x1 + w1 / 2 - 40, y1 - 200, x1 + w1 / 2, y1);
  pen.LineTo(x1 - w1 / 2, y1)
      .CurveTo(x1 - w1 / 2 + 40, y1 - 200, x0 - w0, (y0 + y1) / 2, x0 - w0 / 2, y0)
      .Close();
  pen.Paint(colour.Mix(C(kSand), 0.5).Darker(0.08));
  // Twelve rows of two stones, with t from 0.04 to 0.975. The squared term in y spreads the rows
  // towards the near end: t = 0.5 lies only 0.41 of the way down. The sine makes the row centres
  // wander in proportion to the width.
  for (double t = 0.04; t < 1.0; t += 0.085) {
    const double y = y0 + (y1 - y0) * t * t * 0.35 + (y1 - y0) * t * 0.65;
    const double w = w0 + (w1 - w0) * t;
    const double cx = x0 + (x1 - x0) * t + std::sin(t * 5) * w * 0.12;
    const double size = w * 0.26;
    Stone(pen, cx - w * 0.22 + rng.Uniform(-4, 4), y, size, size * 0.42,
          colour.Lighter(rng.Uniform(0, 0.15)));
    Stone(pen, cx + w * 0.2 + rng.Uniform(-4, 4), y + size * 0.3, size * 0.9, size * 0.4,
          colour.Lighter(rng.Uniform(0, 0.15)));
  }
}

void Wall(Pen& pen, double x, double y, double w, double h, const Colour& colour) {
  // The stone footing lies inside h, covering the lowest 22 pixels of the wall.
  pen.Rect(x, y, w, h).PaintGradient(colour.Lighter(0.1), colour.Darker(0.06), y, y + h);
  pen.Rect(x, y + h - 22, w, 22).Paint(C(kStone));
}

void GableRoof(Pen& pen, double left, double right, double eaveY, double ridgeY,
               const Colour& colour) {
  const double mid = (left + right) / 2;
  const Shape roof = [=](Pen& q) {
    RoundedPolygon(q, {{left, eaveY}, {mid, ridgeY}, {right, eaveY}}, 14);
  };
  PaintShaded(pen, roof, colour, ridgeY, eaveY, 0.2);
  // The roof is traced again as a clip, because the tile rows start 40 pixels outside it and run
  // past the eaves. The clip ends before the eaves board, which sticks out 10 pixels on each side.
  roof(pen);
  pen.ClipBegin();
  // Rows of scalloped tiles, each row a string of arcs across the roof.
  for (double y = ridgeY + 60; y < eaveY + 20; y += 46) {
    for (double x = left - 40; x < right + 40; x += 48) {
      // Shifts every other row by half a tile. The first row, 60 below the ridge, gives 1.3 and
      // moves by 24; the next, at 106, gives 2.3, which wraps to 0.3 and stays put.
      const double offset = std::fmod((y - ridgeY) / 46, 2.0) < 1 ? 0 : 24;
      pen.Arc(x + offset, y - 20, 24, 20, 160);
    }
    pen.Line(colour.Darker(0.3));
  }
  pen.ClipEnd();
  pen.RoundRect(left - 10, eaveY - 12, right - left + 20, 20, 10).Paint(colour.Darker(0.25));
}

// The top is a half circle of radius w / 2, so h must be larger than that. The doorstep reaches 12
// pixels out on each side and 6 below y + h.
void Door(Pen& pen, double x, double y, double w, double h, const Colour& colour) {
  pen.MoveTo(x, y + h)
      .LineTo(x, y + w / 2)
      .Arc(x + w / 2, y + w / 2, w / 2, 180, 360)
      .LineTo(x + w, y + h)
      .Close();
  pen.PaintGradient(colour.Lighter(0.15), colour.Darker(0.1), y, y + h);
  for (double px : {x + w * 0.33, x + w * 0.66}) pen.MoveTo(px, y + w * 0.2).LineTo(px, y + h - 6);
  pen.Line(colour.Darker(0.35));
  pen.Circle(x + w * 0.8, y + h * 0.58, 7).Paint(C(kYellow));
  pen.RoundRect(x - 12, y + h - 10, w + 24, 16, 6).Paint(C(kStone));
}

// x, y, w and h describe the glass alone: frame, sill and shutters extend beyond it. The shutters
// come first so that the frame, 8 pixels wider on each side, overlaps their inner edges.
void Window(Pen& pen, double x, double y, double w, double h, const Colour& frame, bool lit,
            const Colour& shutters) {
  if (shutters.a > 0) {
    for (double sx : {x - w * 0.42, x + w + 4}) {
      pen.RoundRect(sx - 4, y - 2, w * 0.42, h + 4, 6).Paint(shutters);
      for (double ly = y + 12; ly < y + h - 6; ly += 14)
        pen.MoveTo(sx + 4, ly).LineTo(sx + w * 0.42 - 12, ly);
      pen.Line(shutters.Darker(0.3));
    }
  }
  pen.RoundRect(x - 8, y - 8, w + 16, h + 16, 10).Paint(frame);
  const Colour glass = lit ? C(kButter).Lighter(0.2) : C(kSky).Lighter(0.3);
  const Colour deep = lit ? C(kYellow).Mix(C(kOrange), 0.3) : C(kSky).Darker(0.05);
  pen.Rect(x, y, w, h).PaintGradient(glass, deep, y, y + h);
  pen.Polygon({x + w * 0.12, y + h, x + w * 0.55, y, x + w * 0.75, y, x + w * 0.32, y + h})
      .Fill(kWhite.WithAlpha(0.3));
  pen.MoveTo(x + w / 2, y).LineTo(x + w / 2, y + h).MoveTo(x, y + h / 2).LineTo(x + w, y + h / 2);
  pen.StrokeOutlined(frame, 7);
  pen.RoundRect(x - 14, y + h + 4, w + 28, 12, 5).Paint(frame.Darker(0.08));
}

// Leaves and flowers are centred above y and the box is painted last, hiding whatever hangs below
// its rim. The bounds of the petal pick match the five colours and have to change with them.
void WindowBox(Pen& pen, Random& rng, double x, double y, double w, const Colour& box) {
  const Colour petals[] = {C(kRed), C(kPink), C(kYellow), C(kSnow), C(kOrange)};
  for (double fx = x + 10; fx < x + w - 6; fx += 18) {
    pen.Circle(fx, y - 4 + rng.Uniform(-3, 3), 11).Paint(C(kLeaf));
  }
  for (double fx = x + 14; fx < x + w - 10; fx += 22) {
    Flower(pen, fx + rng.Uniform(-4, 4), y - 14 + rng.Uniform(-4, 4), 10, petals[rng.Int(0, 4)],
           C(kYellow));
  }
  pen.RoundRect(x, y, w, 24, 5).PaintGradient(box.Lighter(0.15), box.Darker(0.1), y, y + 24);
}

// Adds a parabola to the straight line from a to b. The factor 4 * t * (1 - t) is 0 at both ends,
// 0.75 at a quarter and 1 in the middle, where the drop equals sag.
Point Sagging(const Point& a, const Point& b, double sag, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)};
}

void StringLights(Pen& pen, const Point& a, const Point& b, double sag, int bulbs) {
  const Point mid = Sagging(a, b, sag, 0.5);
  // The cord is a separate Bézier curve that takes only its middle from Sagging, so a change to
  // one curve must be matched in the other.
  pen.MoveTo(a.x, a.y).CurveTo((a.x + mid.x) / 2, mid.y + sag * 0.1, (mid.x + b.x) / 2,
                               mid.y + sag * 0.1, b.x, b.y);
  pen.Stroke(C(kCharcoal), 3);
  const Colour colours[] = {C(kYellow), C(kRed), C(kTeal), C(kPink), C(kOrange)};
  cairo_t* cr = pen.Context();
  for (int i = 1; i <= bulbs; ++i) {
    // Dividing by bulbs + 1 keeps both ends free: four bulbs hang at 0.2, 0.4, 0.6 and 0.8.
    const Point at = Sagging(a, b, sag, static_cast<double>(i) / (bulbs + 1));
    const Colour colour = colours[i % 5];
    cairo_pattern_t* glow = cairo_pattern_create_radial(at.x, at.y + 12, 0, at.x, at.y + 12, 30);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, at.x, at.y + 12, 30, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    pen.RoundRect(at.x - 5, at.y - 2, 10, 8, 2).Paint(C(kCharcoal));
    pen.Ellipse(at.x, at.y + 14, 8, 11).Paint(colour);
    pen.Ellipse(at.x - 2.5, at.y + 10, 2.5, 4).Fill(kWhite.WithAlpha(0.7));
  }
}

void Bunting(Pen& pen, const Point& a, const Point& b, double sag, int flags) {
  const Point mid = Sagging(a, b, sag, 0.5);
  pen.MoveTo(a.x, a.y).CurveTo((a.x + mid.x) / 2, mid.y + sag * 0.1, (mid.x + b.x) / 2,
                               mid.y + sag * 0.1, b.x, b.y);
  pen.Stroke(C(kCharcoal).Lighter(0.2), 3);
  const Colour colours[] = {C(kRed), C(kYellow), C(kTeal), C(kPink), C(kBlue), C(kOrange)};
  for (int i = 0; i < flags; ++i) {
    // Each flag takes the middle 70 percent of its share of the cord; with five flags the first
    // spans 0.03 to 0.17.
    const double t0 = (i + 0.15) / flags, t1 = (i + 0.85) / flags;
    const Point p0 = Sagging(a, b, sag, t0), p1 = Sagging(a, b, sag, t1);
    const Point tip = Sagging(a, b, sag, (t0 + t1) / 2);
    pen.Polygon({p0.x, p0.y, p1.x, p1.y, tip.x, tip.y + 46}).Paint(colours[i % 6]);
  }
}

void PicketFence(Pen& pen, double x0, double x1, double baseY, double height,
                 const Colour& colour) {
  pen.RoundRect(x0, baseY - height * 0.72, x1 - x0, 14, 5)
      .RoundRect(x0, baseY - height * 0.32, x1 - x0, 14, 5);
  pen.Paint(colour.Darker(0.08));
  // Pickets are 26 wide with gaps of 12, and one that would pass x1 is left out: from 0 to 100
  // they stand at 6 and 44, as the next would end at 108.
  for (double x = x0 + 6; x + 26 <= x1; x += 38) {
    RoundedPolygon(pen,
                   {{x, baseY},
                    {x, baseY - height + 14},
                    {x + 13, baseY - height},
                    {x + 26, baseY - height + 14},
                    {x + 26, baseY}},
                   4);
    pen.Paint(colour);
  }
}

void StandingBird(Pen& pen, double x, double baseY, double height, const Colour& body,
                  const Colour& wing, bool facingLeft) {
  // From here on, lengths are fractions of the bird's height with the feet at y = 0. It is drawn
  // facing right and flipped for left.
  Pen p = facingLeft ? pen.Child(x, baseY, height).Flipped() : pen.Child(x, baseY, height);
  p.MoveTo(-0.07, 0)
      .LineTo(-0.05, -0.24)
      .MoveTo(0.09, 0)
      .LineTo(0.07, -0.24)
      .StrokeOutlined(C(kOrange), 0.05);
  p.Polygon({-0.24, -0.52, -0.62, -0.66, -0.54, -0.4}).Paint(wing.Darker(0.2));
  // Left unpainted on purpose: the tilted body stays in the path and is painted together with the
  // head.
  p.Child(0, -0.45, 1, -12).Ellipse(0, 0, 0.34, 0.22);
  p.Circle(0.24, -0.76, 0.17).Paint(body);
  p.Polygon({0.38, -0.8, 0.58, -0.74, 0.38, -0.69}).Paint(C(kYellow));
  p.Child(-0.08, -0.5, 1, -12).Ellipse(0, 0, 0.22, 0.12).Paint(wing);
  p.Circle(0.28, -0.8, 0.035).Fill(kInk);
  p.Circle(0.27, -0.81, 0.012).Fill(kWhite);
}

// The petals' centres lie 0.55 * size out with radius 0.45 * size, so the flower reaches exactly
// size from its centre. The first petal points up, and the heart comes last to cover the middle.
void Flower(Pen& pen, double x, double y, double size, const Colour& petals, const Colour& heart) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 - kPi / 2;
    pen.Circle(x + size * 0.55 * std::cos(a), y + size * 0.55 * std::sin(a), size * 0.45);
  }
  pen.Paint(petals);
  pen.Circle(x, y, size * 0.32).Paint(heart);
}

}  // namespace artgen::scene
