/*
 * Paints complete backdrops, such as a garden, a kitchen or outer space, straight onto a cairo
 * context. A scene function works from back to front in picture units: sky or wall first, then the
 * middle distance, then the ground and small details, with later layers hiding the raw edges of
 * earlier ones. Colours, positions and sizes come from the Random passed in, so adding, removing
 * or reordering draws changes what follows for the same random sequence. Helpers set the source
 * colour on the shared context, so a scene sets its own colour again after calling one.
 */
#include "tools/levelgen/Backgrounds.h"

#include <cmath>

#include "tools/levelgen/Colour.h"
#include "tools/levelgen/Palette.h"
#include "tools/levelgen/Pen.h"
#include "tools/levelgen/RollingHills.h"

namespace levelgen {

namespace backgrounds {
namespace {

using namespace palette;

// Width and height of the picture. Many scene coordinates are plain numbers chosen for this size,
// so changing these two alone would not rescale the scenes.
constexpr double kW = 1080;
constexpr double kH = 810;
constexpr double kPi = 3.14159265358979323846;

Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

void Source(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Fills a full-width band, with the colours running from y0 to y1. The rectangle is added to the
// current path, so no unfinished path may be left on the context when this is called.
void Gradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, 0, y0, kW, y1 - y0);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern, so this only gives up the one made here.
  cairo_pattern_destroy(pattern);
}

// A sky in one of a few moods: clear noon, warm morning, pink evening.
void Sky(cairo_t* cr, Random& rng, double bottom) {
  static const std::uint32_t moods[][2] = {
      {0x9fd6ee, 0xf4f3dc}, {0xb3d9f2, 0xffe4cc}, {0xc3c9ef, 0xfdd9d6}, {0xa6dcea, 0xe6f5e4}};
  // The bounds are the first and last row of the table; an added mood is not picked until the 3 is
  // raised.
  const auto& mood = moods[rng.Int(0, 3)];
  Gradient(cr, 0, bottom, C(mood[0]), C(mood[1]));
}

// A soft rolling line of hills across the picture, filled down to `fillTo`.
void Hills(cairo_t* cr, Random& rng, double base, double amplitude, const Colour& colour,
           double fillTo) {
  RollingHills(cr, rng, kW, base, amplitude, colour, fillTo, {1.2, 2.4, 5.1, 0.18});
}

void Dots(cairo_t* cr, Random& rng, int count, double y0, double y1, double r0, double r1,
          const Colour& colour) {
  Source(cr, colour);
  for (int i = 0; i < count; ++i) {
    // Starts a new piece of path. Without it cairo would join the end of one circle to the start
    // of the next with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rng.Uniform(0, kW), rng.Uniform(y0, y1), rng.Uniform(r0, r1), 0, 2 * kPi);
  }
  // One fill for all dots means that overlapping see-through dots do not build up a stronger
  // colour under cairo's default winding rule.
  cairo_fill(cr);
}

void GrassTufts(cairo_t* cr, Random& rng, int count, double y0, double y1, const Colour& colour) {
  Source(cr, colour);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    // Tufts grow towards the bottom, from 6 at y0 to 14 at y1, which suggests depth. With y0 = 430
    // and y1 = 800, a tuft at 615 gets 10, and its middle blade 13. The two heights must differ,
    // or this divides by zero.
    const double x = rng.Uniform(0, kW), y = rng.Uniform(y0, y1), h = 6 + (y - y0) / (y1 - y0) * 8;
    for (int k = -1; k <= 1; ++k) {
      // Tips spread twice as far as roots, 6 against 3, so the outer blades lean away from the
      // middle one.
      cairo_move_to(cr, x + k * 3, y);
      cairo_line_to(cr, x + k * 6, y - h * (k == 0 ? 1.3 : 1));
    }
  }
  cairo_stroke(cr);
}

// A plank across the wall that objects stand on.
void Shelf(cairo_t* cr, double x0, double x1, double y) {
  // Placed at 0, 0 with a factor of 1, the pen works in picture units, not in the unit-high box of
  // the object drawings. The y passed in is the top of the plank, and the brackets hang 40 units
  // below that.
  Pen pen(cr, 0, 0, 1, false, 2.5);
  pen.RoundRect(x0, y, x1 - x0, 16, 4).Paint(C(kWood));
  for (double x : {x0 + 40, x1 - 40}) pen.Polygon({x - 8, y + 16, x + 8, y + 16, x, y + 40});
  pen.Paint(C(kDarkWood));
}

void Window(cairo_t* cr, double x, double y, double w, double h, const Colour& curtain) {
  Pen pen(cr, 0, 0, 1, false, 3);
  pen.RoundRect(x - 10, y - 10, w + 20, h + 20, 10).Paint(C(kSnow));
  pen.Rect(x, y, w, h).PaintGradient(C(0x9fd6ee), C(0xe9f6f0), y, y + h);
  pen.Circle(x + w * 0.7, y + h * 0.75, w * 0.35).Fill(C(kLeaf).WithAlpha(0.55));
  pen.MoveTo(x + w / 2, y).LineTo(x + w / 2, y + h).MoveTo(x, y + h / 2).LineTo(x + w, y + h / 2);
  pen.Stroke(C(kSnow), 8);
  // The curtains start 16 outside the pane and narrow from 28 to 12 percent of its width. Their
  // tops at y - 18 are hidden by the rail, which spans y - 30 to y - 14 and is therefore painted
  // last.
  pen.Polygon(
      {x - 16, y - 18, x + w * 0.28, y - 18, x + w * 0.12, y + h * 0.55, x - 16, y + h * 0.62});
  pen.Polygon({x + w + 16, y - 18, x + w * 0.72, y - 18, x + w * 0.88, y + h * 0.55, x + w + 16,
               y + h * 0.62});
  pen.Paint(curtain);
  pen.RoundRect(x - 26, y - 30, w + 52, 16, 8).Paint(C(kWood));
}

void Stripes(cairo_t* cr, double y0, double y1, double width, const Colour& colour) {
  Source(cr, colour);
  // Steps by two widths, so each gap shows whatever was painted before.
  for (double x = 0; x < kW; x += 2 * width) cairo_rectangle(cr, x, y0, width, y1 - y0);
  cairo_fill(cr);
}

void Planks(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
  Gradient(cr, y0, y1, top, bottom);
  Source(cr, bottom.Darker(0.2).WithAlpha(0.5));
  cairo_set_line_width(cr, 2);
  for (int i = 1; i < 7; ++i) {
    // Squaring i spreads the lines out towards the bottom, like boards seen at an angle. Between
    // 576 and 810 the first lies near 581, the second near 595 and the sixth near 748. The seventh
    // would fall on y1, so the loop stops at 6.
    const double y = y0 + (y1 - y0) * (i * i) / 49.0;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
  }
  cairo_stroke(cr);
}

void Clouds(cairo_t* cr, Random& rng, int count, double y0, double y1) {
  Source(cr, kWhite.WithAlpha(0.5));
  for (int i = 0; i < count; ++i) {
    const double x = rng.Uniform(0, kW), y = rng.Uniform(y0, y1), s = rng.Uniform(20, 36);
    for (int k = 0; k < 4; ++k) {
      cairo_new_sub_path(cr);
      // A cloud is four circles in a row. The odd ones are larger and raised: for s = 30 the
      // centres lie at -40.5, -13.5, 13.5 and 40.5, with radii 18, 24, 18 and 24.
      cairo_arc(cr, x + (k - 1.5) * s * 0.9, y - (k % 2) * s * 0.4, s * (k % 2 ? 0.8 : 0.6), 0,
                2 * kPi);
    }
  }
  cairo_fill(cr);
}

}  // namespace

void Garden(cairo_t* cr, Random& rng) {
  Sky(cr, rng, 420);
  Clouds(cr, rng, 3, 60, 260);
  Hills(cr, rng, 330, 22, C(0xbfe0a8), kH);
  Hills(cr, rng, 375, 16, C(0xa3d68c), kH);
  // The gradient alone would end in a straight line at 400. The low hill on top gives it a wavy
  // edge but fills everything below in one flat colour, so the gradient is laid again from 404.
  // Forest, Farm, Winter and Pond use the same three steps.
  Gradient(cr, 400, kH, C(0x98d47f), C(0x74c15d));
  Hills(cr, rng, 402, 6, C(0x96d37d), kH);
  Gradient(cr, 404, kH, C(0x98d47f), C(0x74c15d));
  // One random bend shifts both sides of the path alike, so its width does not depend on it: the
  // top edge stays 50 wide and the bottom 340. A bend of 100 moves the top from 470 and 520 to 490
  // and 540.
  const double bend = rng.Uniform(-160, 160);
  cairo_move_to(cr, 470 + bend * 0.2, 404);
  cairo_curve_to(cr, 440 + bend, 560, 330 - bend * 0.5, 700, 300, kH);
  cairo_line_to(cr, 640, kH);
  cairo_curve_to(cr, 640 - bend * 0.5, 700, 560 + bend, 560, 520 + bend * 0.2, 404);
  cairo_close_path(cr);
  Source(cr, C(0xf0dcb0));
  cairo_fill(cr);
  GrassTufts(cr, rng, 60, 430, 800, C(0x5aa94a).WithAlpha(0.6));
}

void Kitchen(cairo_t* cr, Random& rng) {
  static const std::uint32_t walls[][2] = {
      {0xfbe9d6, 0xf6d8bf}, {0xe7f1e4, 0xd3e8d2}, {0xf9e3e8, 0xf0cfd8}};
  const auto& wall = walls[rng.Int(0, 2)];
  Gradient(cr, 0, 620, C(wall[0]), C(wall[1]));
  Source(cr, kWhite.WithAlpha(0.45));
  cairo_set_line_width(cr, 2);
  // Five rows of 34 fill the height from 440 to 610. The worktop painted at the end starts at 604
  // and covers the lower ends of the upright lines.
  for (double y = 440; y < 610; y += 34) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
  }
  for (double x = 0; x < kW; x += 34) {
    cairo_move_to(cr, x, 440);
    cairo_line_to(cr, x, 610);
  }
  cairo_stroke(cr);
  static const std::uint32_t curtains[] = {kCoral, kSky, kButter, kRose, kMint};
  Window(cr, 740, 70, 260, 250, C(curtains[rng.Int(0, 4)]));
  Shelf(cr, 30, 660, 210);
  Shelf(cr, 30, 660, 400);
  Pen pen(cr, 0, 0, 1, false, 3);
  static const std::uint32_t cabinets[] = {kSky, kMint, kSage, kCream, kLavender};
  const Colour cabinet = C(cabinets[rng.Int(0, 4)]);
  // Starting at -10 and running 20 wider than the picture keeps the side edges of the shape out of
  // view. The other full-width bars drawn with a pen do the same.
  pen.Rect(-10, 630, kW + 20, 200).Paint(cabinet);
  for (int i = 0; i < 5; ++i) {
    pen.RoundRect(24 + i * 212, 650, 190, 140, 10).Paint(cabinet.Lighter(0.25));
    // Handles alternate between the right side (166) and the left (24), so neighbouring doors open
    // as pairs.
    pen.Circle(24 + i * 212 + (i % 2 ? 24 : 166), 720, 7).Paint(C(kStone));
  }
  pen.RoundRect(-10, 604, kW + 20, 28, 6).Paint(C(0xe9e1d6));
}

void Beach(cairo_t* cr, Random& rng) {
  Sky(cr, rng, 320);
  Clouds(cr, rng, 3, 50, 220);
  Gradient(cr, 300, 450, C(0x86d3e2), C(0x4fb0cc));
  Source(cr, kWhite.WithAlpha(0.55));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.Uniform(0, kW), y = rng.Uniform(315, 430), w = rng.Uniform(20, 50);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.3, y - 6, x + w * 0.7, y - 6, x + w, y);
  }
  cairo_stroke(cr);
  Gradient(cr, 440, kH, C(0xf8e4b8), C(0xeccd96));
  // The foam hides the straight edge of the sand at 440: each bump rises from 446 to (2 * 446 + 6
  // * 430) / 8 = 434. Eighteen bumps of 60 make exactly 1080.
  cairo_move_to(cr, 0, 446);
  for (int i = 0; i < 18; ++i) {
    cairo_curve_to(cr, i * 60 + 15, 430, i * 60 + 45, 430, i * 60 + 60, 446);
  }
  cairo_line_to(cr, kW, 456);
  cairo_line_to(cr, 0, 456);
  cairo_close_path(cr);
  Source(cr, C(0xfdfaf2));
  cairo_fill(cr);
  Dots(cr, rng, 90, 470, 805, 1.5, 3, C(0xd9b77c).WithAlpha(0.6));
}

void Street(cairo_t* cr, Random& rng) {
  Sky(cr, rng, 400);
  Clouds(cr, rng, 2, 50, 180);
  static const std::uint32_t blocks[] = {0xd9d3ea, 0xe5d6e6, 0xd3e0ea, 0xe9dfd3};
  for (double x = -20; x < kW; x += rng.Uniform(70, 120)) {
    const double w = rng.Uniform(60, 110), h = rng.Uniform(120, 220);
    // Houses stand on 400, while the pavement painted next begins at 380 and covers their feet.
    // Each is filled on its own because each picks its own colour.
    cairo_rectangle(cr, x, 400 - h, w, h);
    Source(cr, C(blocks[rng.Int(0, 3)]));
    cairo_fill(cr);
  }
  Gradient(cr, 380, 545, C(0xeee2cd), C(0xe2d2b8));
  Source(cr, C(0xcdbb9c).WithAlpha(0.7));
  cairo_set_line_width(cr, 2);
  for (double x = 0; x < kW; x += 90) {
    cairo_move_to(cr, x, 380);
    cairo_line_to(cr, x - 30, 545);
  }
  cairo_stroke(cr);
  Pen pen(cr, 0, 0, 1, false, 3);
  pen.Rect(-10, 545, kW + 20, 16).Paint(C(0xcfc6bd));
  Gradient(cr, 561, 735, C(0x9a93a3), C(0x857d90));
  Source(cr, C(kSnow).WithAlpha(0.85));
  // Dashes of 70 with gaps of 70, placed close to the middle of the road, which runs from 561 to
  // 735.
  for (double x = 20; x < kW; x += 140) cairo_rectangle(cr, x, 642, 70, 9);
  cairo_fill(cr);
  pen.Rect(-10, 735, kW + 20, 14).Paint(C(0xcfc6bd));
  Gradient(cr, 749, kH, C(0xeee2cd), C(0xe2d2b8));
}

void Forest(cairo_t* cr, Random& rng) {
  Gradient(cr, 0, 430, C(0xcdeae3), C(0xf7efd9));
  Clouds(cr, rng, 2, 50, 160);
  const std::uint32_t layers[] = {0xc2dfc8, 0xa7d1ad, 0x8fc596};
  for (int layer = 0; layer < 3; ++layer) {
    Source(cr, C(layers[layer]));
    const double base = 330 + layer * 40;
    // Rows start left of the picture and run past its right edge, so trees are cut off at the
    // sides rather than missing there. Nearer layers stand 40 lower and are 15 shorter.
    for (double x = rng.Uniform(-60, 0); x < kW + 60; x += rng.Uniform(40, 70)) {
      const double h = rng.Uniform(90, 150) - layer * 15, w = h * 0.42;
      cairo_move_to(cr, x - w / 2, base + 40);
      cairo_line_to(cr, x, base - h);
      cairo_line_to(cr, x + w / 2, base + 40);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
  }
  // The ground starts at 420 and hides the feet of the nearest trees, which reach down to 450.
  Gradient(cr, 420, kH, C(0xa4d27f), C(0x7cb964));
  Hills(cr, rng, 424, 8, C(0xa0cf7c), kH);
  Gradient(cr, 428, kH, C(0xa4d27f), C(0x7cb964));
  GrassTufts(cr, rng, 70, 440, 800, C(0x5d9f4a).WithAlpha(0.6));
}

void Underwater(cairo_t* cr, Random& rng) {
  static const std::uint32_t seas[][2] = {
      {0x86dadd, 0x2f86b8}, {0x8fd3e6, 0x3a73b8}, {0x8ee0cf, 0x2a8aa6}};
  const auto& sea = seas[rng.Int(0, 2)];
  Gradient(cr, 0, kH, C(sea[0]), C(sea[1]));
  Source(cr, kWhite.WithAlpha(0.12));
  for (int i = 0; i < 5; ++i) {
    const double x = rng.Uniform(0, kW), w = rng.Uniform(40, 90);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w, 0);
    // The shafts of light lean left and widen: the lower edge is 1.4 * w + 40 long, so a shaft 50
    // wide at the top ends 110 wide. One fill for all keeps crossings from getting brighter.
    cairo_line_to(cr, x + w * 2.6 - 120, 700);
    cairo_line_to(cr, x + w * 1.2 - 160, 700);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  Hills(cr, rng, 690, 14, C(0xf2dcaa), kH);
  Gradient(cr, 705, kH, C(0xf2dcaa), C(0xe4c48c));
  Hills(cr, rng, 705, 4, C(0xf2dcaa), kH);
  Dots(cr, rng, 70, 720, 805, 1.5, 3, C(0xcfa86e).WithAlpha(0.6));
  Source(cr, kWhite.WithAlpha(0.35));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 24; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, rng.Uniform(0, kW), rng.Uniform(20, 660), rng.Uniform(3, 8), 0, 2 * kPi);
  }
  cairo_stroke(cr);
}

void Farm(cairo_t* cr, Random& rng) {
  Sky(cr, rng, 400);
  Clouds(cr, rng, 3, 50, 230);
  Hills(cr, rng, 340, 24, C(0xc3e0a6), kH);
  static const std::uint32_t crops[] = {0xe9e29c, 0xcfe39a, 0xdfd28a};
  for (int i = 0; i < 4; ++i) {
    // Each band fills down to the bottom and the next one covers it 18 lower, so only narrow
    // strips remain in view. The fourth band reuses the first colour.
    Hills(cr, rng, 380 + i * 18, 4, C(crops[i % 3]), kH);
  }
  Gradient(cr, 468, kH, C(0x9fd47f), C(0x7ac05e));
  Hills(cr, rng, 470, 5, C(0x9fd47f), kH);
  Gradient(cr, 474, kH, C(0x9fd47f), C(0x7ac05e));
  GrassTufts(cr, rng, 60, 490, 800, C(0x5aa94a).WithAlpha(0.6));
}

void Winter(cairo_t* cr, Random& rng) {
  static const std::uint32_t skies[][2] = {
      {0xc6d3f0, 0xf5e6ef}, {0xbcd8ef, 0xeef3f8}, {0xd2c6ea, 0xfbe3e2}};
  const auto& sky = skies[rng.Int(0, 2)];
  Gradient(cr, 0, 440, C(sky[0]), C(sky[1]));
  Hills(cr, rng, 350, 26, C(0xdfe7f6), kH);
  Hills(cr, rng, 420, 18, C(0xeef2fa), kH);
  Gradient(cr, 440, kH, C(0xf7f9fd), C(0xe2eaf6));
  Hills(cr, rng, 440, 6, C(0xf7f9fd), kH);
  Gradient(cr, 446, kH, C(0xf7f9fd), C(0xe2eaf6));
  // The flakes come last and cover the full height, so snow also falls in front of the hills.
  Dots(cr, rng, 140, 0, kH, 2, 4, kWhite.WithAlpha(0.7));
}

void Space(cairo_t* cr, Random& rng) {
  static const std::uint32_t skies[][2] = {
      {0x2f2a5c, 0x8a5f93}, {0x25325e, 0x6b5b9a}, {0x3a2856, 0x9a5f7f}};
  const auto& sky = skies[rng.Int(0, 2)];
  Gradient(cr, 0, kH, C(sky[0]), C(sky[1]));
  for (int i = 0; i < 4; ++i) {
    const double x = rng.Uniform(0, kW), y = rng.Uniform(0, 650), r = rng.Uniform(120, 220);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
    const Colour tint = C(i % 2 ? kPink : kSky);
    cairo_pattern_add_color_stop_rgba(glow, 0, tint.r, tint.g, tint.b, 0.18);
    // The rim keeps the tint but has alpha 0. Beyond the radius cairo continues that last colour,
    // so painting the whole surface leaves the rest unchanged.
    cairo_pattern_add_color_stop_rgba(glow, 1, tint.r, tint.g, tint.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
  }
  Dots(cr, rng, 160, 0, 700, 0.8, 2.2, kWhite.WithAlpha(0.8));
  Hills(cr, rng, 740, 12, C(0xb9a7c8), kH);
  Source(cr, C(0xa592b8));
  for (int i = 0; i < 7; ++i) {
    cairo_save(cr);
    cairo_translate(cr, rng.Uniform(0, kW), rng.Uniform(765, 800));
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, rng.Uniform(14, 30), 0, 2 * kPi);
    // The path keeps the flattened shape after the restore, since it is not part of the saved
    // state. Restoring before the fill brings the old coordinates back for the next crater.
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

void Market(cairo_t* cr, Random& rng) {
  Sky(cr, rng, 300);
  static const std::uint32_t walls[] = {0xf3dcc2, 0xeed7d9, 0xe3e2cc};
  // The wall covers the sky from 120 down, so sky is left only in the gaps below the awning.
  Gradient(cr, 120, 700, C(walls[rng.Int(0, 2)]), C(0xe8cfae));
  Pen pen(cr, 0, 0, 1, false, 3);
  static const std::uint32_t awnings[] = {kRed, kTeal, kOrange, kBlue};
  const Colour awning = C(awnings[rng.Int(0, 3)]);
  pen.Rect(-10, 0, kW + 20, 90).Paint(C(kSnow));
  // Six coloured stripes go over the white strip, at every second of twelve places 90 wide.
  for (int i = 0; i < 12; i += 2) pen.Rect(i * 90, 0, 90, 90);
  pen.Fill(awning);
  // The angles fall from 180 to 0, which takes the arc through its lowest point, so each scallop
  // hangs from 90 down to 135.
  for (int i = 0; i < 12; ++i) pen.MoveTo(i * 90, 90).Arc(i * 90 + 45, 90, 45, 180, 0).Close();
  pen.Paint(awning);
  cairo_set_line_width(cr, 2);
  Source(cr, C(kCharcoal).WithAlpha(0.6));
  cairo_move_to(cr, 0, 150);
  cairo_curve_to(cr, 360, 200, 720, 200, kW, 150);
  cairo_stroke(cr);
  for (double y : {380.0, 600.0}) {
    pen.Rect(-10, y, kW + 20, 16).Paint(C(kWood));
    pen.Rect(-10, y + 16, kW + 20, 64).Paint(awning.Lighter(0.55));
    for (int i = 0; i < 12; ++i) pen.Circle(i * 96 + 48, y + 48, 9).Fill(awning.Lighter(0.25));
  }
  Gradient(cr, 696, kH, C(0xd8cdbd), C(0xc7b9a6));
  Source(cr, C(0xb3a38d).WithAlpha(0.6));
  cairo_set_line_width(cr, 2);
  for (double y = 712; y < kH; y += 26) {
    // Rows are exactly 26 apart, so the whole-number division grows by one per row and its parity
    // alternates: 712 gives 27 and a shift of 30, 738 gives 28 and none. That lays the stones in a
    // brick pattern.
    const double shift = (static_cast<int>(y) / 26 % 2) * 30;
    for (double x = -shift; x < kW; x += 60) {
      cairo_rectangle(cr, x + 3, y, 54, 22);
    }
  }
  cairo_stroke(cr);
}

void Playroom(cairo_t* cr, Random& rng) {
  static const std::uint32_t walls[][2] = {
      {0xf8e3ee, 0xfbeef4}, {0xe1eef8, 0xeef6fb}, {0xfdf0d5, 0xfef6e6}};
  const auto& wall = walls[rng.Int(0, 2)];
  // Both ends use the same colour, so the wall is flat and the second colour comes in as stripes.
  Gradient(cr, 0, 570, C(wall[0]), C(wall[0]));
  Stripes(cr, 0, 570, 36, C(wall[1]));
  static const std::uint32_t curtains[] = {kLavender, kMint, kButter, kCoral};
  Window(cr, 70, 60, 220, 220, C(curtains[rng.Int(0, 3)]));
  // The upper shelf starts at 360 to stay clear of the window, whose curtain rail ends at 316. The
  // lower one runs beneath the window and can use nearly the full width.
  Shelf(cr, 360, 1050, 210);
  Shelf(cr, 30, 1050, 410);
  Pen pen(cr, 0, 0, 1, false, 3);
  pen.Rect(-10, 556, kW + 20, 20).Paint(C(kSnow));
  Planks(cr, 576, kH, C(0xe2b483), C(0xcf9a66));
  static const std::uint32_t rugs[] = {kSky, kRose, kMint, kLavender};
  const Colour rug = C(rugs[rng.Int(0, 3)]);
  pen.Ellipse(540, 700, 380, 80).Paint(rug);
  pen.Ellipse(540, 700, 300, 56).Line(rug.Lighter(0.5));
}

void Pond(cairo_t* cr, Random& rng) {
  Sky(cr, rng, 420);
  Clouds(cr, rng, 3, 50, 220);
  Source(cr, C(0xa6d49a));
  for (double x = rng.Uniform(-40, 0); x < kW + 40; x += rng.Uniform(50, 80)) {
    // Bushes are full circles around y = 380. The grass laid from 390 cuts off their lower halves.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, 380, rng.Uniform(40, 64), 0, 2 * kPi);
  }
  cairo_fill(cr);
  Gradient(cr, 390, kH, C(0x9fd47f), C(0x7ac05e));
  Hills(cr, rng, 392, 5, C(0x9fd47f), kH);
  Gradient(cr, 396, kH, C(0x9fd47f), C(0x7ac05e));
  GrassTufts(cr, rng, 40, 410, 800, C(0x5aa94a).WithAlpha(0.6));
  Pen pen(cr, 0, 0, 1, false, 3);
  pen.Ellipse(540, 595, 440, 160).Paint(C(0xd7c6a0));
  // The water is smaller than the bank and sits 5 lower, so the rim shows 17 wide at the back and
  // 7 at the front. The gradient limits are the water's own top and bottom, 600 - 148 and 600 +
  // 148.
  pen.Ellipse(540, 600, 420, 148).PaintGradient(C(0x8fd6e3), C(0x4ca9c9), 452, 748);
  Source(cr, kWhite.WithAlpha(0.45));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 10; ++i) {
    // A random angle and distance place the ripples. With d at most 0.8, a centre stays within 320
    // sideways and 104 up or down, so the ripple, 20 to each side, remains on the water.
    const double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0.2, 0.8);
    const double x = 540 + std::cos(a) * 400 * d, y = 600 + std::sin(a) * 130 * d;
    cairo_move_to(cr, x - 20, y);
    cairo_curve_to(cr, x - 8, y - 5, x + 8, y - 5, x + 20, y);
  }
  cairo_stroke(cr);
}

}  // namespace backgrounds

}  // namespace levelgen
