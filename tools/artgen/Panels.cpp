/*
 * Builds the panels, bars, plates and ribbon of the menus and windows, along with their glow,
 * flare and vignette backdrops. Each function in the anonymous namespace returns a SpriteArt that
 * pairs a name and size with a drawing function, and PanelSprites collects them all. The drawing
 * functions work in canvas pixels with y downwards. Where a border is given, its second number is
 * the bottom side and its fourth the top, so a border has to follow any change to the radii,
 * margins or shadows drawn.
 */
#include "tools/artgen/Panels.h"

#include <cmath>

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;
constexpr double kMargin = 4;

const Colour kFrame = Colour::Hex(kCoral).Mix(Colour::Hex(kOrange), 0.25);
const Colour kBody = Colour::Hex(kCream);
const Colour kBar = Colour::Hex(kLavender).Mix(Colour::Hex(kPurple), 0.35);

// The corner curves end 64 pixels in (margin 4 plus radius 60), inside the 84-pixel border, so
// stretching leaves them undistorted. The bottom border is 94 because the frame stops 10 pixels
// earlier there to leave room for its shadow.
SpriteArt Window() {
  constexpr int size = 240;
  constexpr double shadow = 10, frameR = 60, inset = 20;
  return {"panel_window",
          size,
          size,
          [](Pen& p) {
            const double w = size - 2 * kMargin, h = size - 2 * kMargin - shadow;
            const Shape frame = [=](Pen& q) { q.RoundRect(kMargin, kMargin, w, h, frameR); };
            DropShadow(p, frame, shadow, 0.22);
            PaintShaded(p, frame, kFrame, kMargin, kMargin + h, 0.3);
            const Shape body = [=](Pen& q) {
              q.RoundRect(kMargin + inset, kMargin + inset, w - 2 * inset, h - 2 * inset,
                          frameR - inset);
            };
            body(p);
            p.Paint(kBody);
            p.RoundRect(kMargin + inset + 10, kMargin + inset + 8, w - 2 * inset - 20, 6, 3);
            p.Fill(kWhite.WithAlpha(0.8));
            p.RoundRect(kMargin + 24, kMargin + 5, w - 48, 5, 2.5).Fill(kWhite.WithAlpha(0.45));
          },
          {0.5, 0.5},
          {84, 94, 84, 84}};
}

SpriteArt Well() {
  constexpr int size = 160;
  return {"panel_inner",
          size,
          size,
          [](Pen& p) {
            const Colour well = Colour::Hex(kSand).Mix(kBody, 0.4);
            p.RoundRect(kMargin, kMargin, size - 2 * kMargin, size - 2 * kMargin, 34).Paint(well);
            p.RoundRect(kMargin, kMargin, size - 2 * kMargin, size - 2 * kMargin, 34).ClipBegin();
            // The strip spans y -36 to 14, so the clip leaves a shade at most 10 pixels deep under
            // the well's top edge at 4. Without ClipEnd, later drawing would stay cut to the well.
            p.RoundRect(kMargin - 20, kMargin - 40, size, 50, 30).Fill(kInk.WithAlpha(0.08));
            p.ClipEnd();
          },
          {0.5, 0.5},
          {44, 44, 44, 44}};
}

SpriteArt Card() {
  constexpr int size = 140;
  return {"panel_card",
          size,
          size,
          [](Pen& p) {
            const Shape card = [](Pen& q) {
              q.RoundRect(kMargin, kMargin, size - 2 * kMargin, size - 2 * kMargin - 6, 30);
            };
            DropShadow(p, card, 6, 0.18);
            card(p);
            p.Paint(kWhite);
          },
          {0.5, 0.5},
          {40, 46, 40, 40}};
}

// The menu bars sit against a screen edge: flat and bleeding off it there, rounded towards the
// pictures.
SpriteArt Bar(bool top) {
  // The pivot's y counts upwards, unlike the drawing: 1.0 hangs the top bar from its upper edge
  // and 0.0 stands the bottom bar on its lower one.
  constexpr int w = 240, h = 200;
  return {
      top ? "top_bar" : "bottom_bar",
      w,
      h,
      [top](Pen& p) {
        const double r = 56, body = h - 2 * kMargin - 8;
        // The rectangle is one radius taller than the bar and pushed past the screen side, which
        // takes the corners there off the canvas. The top bar runs from -56 to 184 and shows only
        // its lower corners; the bottom bar runs from 12 to 252 on a canvas 200 tall.
        const double y = top ? -r : kMargin + 8;
        const Shape edge = [=](Pen& q) { q.RoundRect(kMargin, y, w - 2 * kMargin, body + r, r); };
        DropShadow(p, edge, top ? 8 : -8, 0.18);
        edge(p);
        p.PaintGradient(kBar.Lighter(0.25), kBar.Darker(0.05), top ? 0 : y, top ? body : h);
        const double lineY = top ? body - 12 : y + 10;
        p.RoundRect(kMargin + 30, lineY, w - 2 * kMargin - 60, 5, 2.5).Fill(kWhite.WithAlpha(0.35));
      },
      {0.5, top ? 1.0 : 0.0},
      top ? std::array<int, 4>{70, 70, 70, 20} : std::array<int, 4>{70, 20, 70, 70}};
}

SpriteArt Header() {
  constexpr int w = 480, h = 140;
  return {"panel_header",
          w,
          h,
          [](Pen& p) {
            Ribbon(p, kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin,
                   Colour::Hex(kCoral).Mix(Colour::Hex(kRed), 0.35));
          },
          {0.5, 0.5},
          {130, 0, 130, 0}};
}

SpriteArt Plate(const char* name, const Colour& fill, bool outlined, int w, int h) {
  // Half the pill's height, so its ends are semicircles: h = 84 gives 38 for a pill 76 tall. Keep
  // h even, as the integer division drops a half.
  const int r = h / 2 - 4;
  return {name,
          w,
          h,
          [=](Pen& p) {
            // The enclosing [=] copies the Colour behind the reference, so the temporaries passed
            // in by PanelSprites need not outlive the call.
            const Shape pill = [=](Pen& q) {
              q.RoundRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, r);
            };
            if (outlined) {
              DropShadow(p, pill, 4, 0.16);
              PaintShaded(p, pill, fill, kMargin, h - kMargin, 0.25);
              Sheen(p, pill, w / 2.0, kMargin + (h - 2 * kMargin) * 0.22, w / 2.0 - r * 0.5,
                    (h - 2 * kMargin) * 0.16, 0.4);
            } else {
              pill(p);
              p.Fill(fill);
            }
          },
          {0.5, 0.5},
          {r + 8, h / 2 - 4, r + 8, h / 2 - 4}};
}

SpriteArt PictureFrame() {
  constexpr int size = 120;
  return {"picture_frame",
          size,
          size,
          [](Pen& p) {
            cairo_t* cr = p.Context();
            p.RoundRect(kMargin, kMargin, size - 2 * kMargin, size - 2 * kMargin, 30);
            // Added to the same path as the outer rectangle: under the even-odd rule the overlap
            // becomes a hole, leaving a ring 14 pixels wide. The rule is context state, hence the
            // reset after painting.
            p.RoundRect(kMargin + 14, kMargin + 14, size - 2 * kMargin - 28,
                        size - 2 * kMargin - 28, 18);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            p.Paint(kWhite);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
          },
          {0.5, 0.5},
          {40, 40, 40, 40}};
}

SpriteArt Vignette() {
  constexpr int size = 256;
  return {"vignette", size, size, [](Pen& p) {
            cairo_t* cr = p.Context();
            const double c = size / 2.0;
            // Clear inside radius 45 and darkest at 182, just beyond the corners, which lie 181
            // from the centre. The stop at 0.6 falls at radius 127, so the middle of each side
            // gets an alpha of about 0.35.
            cairo_pattern_t* pattern = cairo_pattern_create_radial(c, c, c * 0.35, c, c, c * 1.42);
            cairo_pattern_add_color_stop_rgba(pattern, 0, kInk.r, kInk.g, kInk.b, 0);
            cairo_pattern_add_color_stop_rgba(pattern, 0.6, kInk.r, kInk.g, kInk.b, 0.35);
            cairo_pattern_add_color_stop_rgba(pattern, 1, kInk.r, kInk.g, kInk.b, 0.7);
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
            cairo_pattern_destroy(pattern);
          }};
}

SpriteArt Flares() {
  constexpr int size = 560;
  return {"flares", size, size, [](Pen& p) {
            cairo_t* cr = p.Context();
            const double c = size / 2.0;
            cairo_pattern_t* pattern = cairo_pattern_create_radial(c, c, 20, c, c, c);
            cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 0.85);
            cairo_pattern_add_color_stop_rgba(pattern, 0.5, 1, 0.97, 0.85, 0.35);
            cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 0.95, 0.8, 0);
            // Wedges of kPi / 14 sit 2 * kPi / 14 apart, so rays and gaps are equally wide. The
            // gradient reaches alpha 0 at the wedges' radius, which hides their outer arcs.
            for (int i = 0; i < 14; ++i) {
              const double a = i * 2 * kPi / 14, spread = kPi / 28;
              cairo_move_to(cr, c, c);
              cairo_arc(cr, c, c, c, a - spread, a + spread);
              cairo_close_path(cr);
            }
            cairo_set_source(cr, pattern);
            cairo_fill(cr);
            cairo_pattern_destroy(pattern);
          }};
}

SpriteArt SoftGlow() {
  constexpr int size = 256;
  return {"glow", size, size, [](Pen& p) {
            Glow(p.Context(), size / 2.0, size / 2.0, size / 2.0,
                 Colour::Hex(kButter).Lighter(0.5));
          }};
}

SpriteArt White() {
  return {"white",    16,          16, [](Pen& p) { p.Rect(0, 0, 16, 16).Fill({1, 1, 1, 1}); },
          {0.5, 0.5}, {6, 6, 6, 6}};
}

SpriteArt RoundedWhite() {
  constexpr int size = 72;
  return {"rounded_white",
          size,
          size,
          [](Pen& p) {
            p.RoundRect(2, 2, size - 4, size - 4, 26).Fill({1, 1, 1, 1});
          },
          {0.5, 0.5},
          {30, 30, 30, 30}};
}

}  // namespace

// Every part scales with h, and band plus fold make up exactly h (0.74 + 0.26), so the tails end
// level with the bottom. The width must exceed 1.6 * h, or the two tails meet and the sheen's
// half-width drops to zero or below.
void Ribbon(Pen& p, double x, double y, double w, double h, const Colour& base) {
  const double band = h * 0.74, tail = h * 0.8, fold = h * 0.26;
  const Colour back = base.Darker(0.25);
  for (int side : {-1, 1}) {
    const double edge = side < 0 ? x : x + w;
    const double inner = edge - side * tail;
    RoundedPolygon(p,
                   {{edge, y + fold},
                    {inner, y + fold},
                    {inner, y + h},
                    {edge, y + h},
                    {edge - side * tail * 0.35, y + fold + (h - fold) / 2}},
                   5);
    p.Paint(back);
    // The dark triangle fills the step between the band's lower edge and the tail's foot, which
    // makes the tail look folded behind.
    p.Polygon(
        {inner, y + band, inner + side * fold, y + band + fold, inner + side * fold, y + band});
    p.Fill(back.Darker(0.3));
  }
  // Drawn last, because it covers the inner 30 percent of each tail and hides where the pieces
  // join.
  const Shape face = [=](Pen& q) { q.RoundRect(x + tail * 0.7, y, w - tail * 1.4, band, 14); };
  PaintShaded(p, face, base, y, y + band, 0.3);
  Sheen(p, face, x + w / 2, y + band * 0.2, w / 2 - tail, band * 0.16, 0.4);
}

std::vector<SpriteArt> PanelSprites() {
  return {Window(),
          Well(),
          Card(),
          Bar(true),
          Bar(false),
          Header(),
          Plate("level_plate", Colour::Hex(kCream), true, 220, 84),
          Plate("label_plate", kInk.WithAlpha(0.45), false, 120, 64),
          Plate("counter_plate", kBar.Darker(0.2), true, 200, 84),
          PictureFrame(),
          Vignette(),
          Flares(),
          SoftGlow(),
          White(),
          RoundedWhite()};
}

}  // namespace artgen
