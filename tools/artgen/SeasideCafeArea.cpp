/*
 * Draws the café scene as a background plus twelve pieces, each a function that paints over what
 * came before in fixed canvas coordinates. SeasideCafeArea ties the functions to their names and
 * sets their order. The pieces fit together through the shared constants: the sign sits above the
 * café's eaves, the gull stands on the sign, and tables, chairs and parasols all follow kTables.
 * The background and the sand seed their own Random, so the scatter in one does not depend on the
 * other.
 */
#include "tools/artgen/AreaTheme.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Props.h"
#include "tools/artgen/SceneKit.h"

// A little café on a boardwalk by the sea, built on a bare rocky shore.
namespace artgen {
namespace {

using namespace palette;
using scene::C;

constexpr double kHorizon = 760;
constexpr double kShoreTop = 1010;
// Sits 25 pixels above the rocky shore so the sand covers its edge. The ground wave dips to 995 at
// most, while the shore's curve stays below 998.
constexpr double kSandTop = 985;
constexpr double kDeckTop = 1130, kDeckFront = 1590;
// The café's foot lies 20 pixels below the deck's back edge at 1130, so the walls stand on the
// boards with no gap behind them.
constexpr double kCafeLeft = 560, kCafeRight = 1040, kCafeTop = 770, kCafeBottom = 1150;
constexpr double kSignTop = 640;

struct Table {
  double x;
  double baseY;
};
// Listed back to front: the second table stands lower on the canvas, so it is nearer and must be
// painted over the first.
constexpr Table kTables[] = {{220, 1390}, {430, 1520}};

void Background(Pen& p) {
  cairo_t* cr = p.Context();
  Random rng(201);
  scene::FillGradient(cr, 0, 0, scene::kWidth, kHorizon, C(0x92d3ef), C(0xffe6cc));
  Prop(cr, "sun", 190, 440, 150, {kYellow, kOrange, 1});
  Prop(cr, "cloud", 560, 300, 80, {kSnow, kSnow});
  Prop(cr, "cloud", 900, 470, 64, {0xfbe3ea, kSnow});
  scene::FillGradient(cr, 0, kHorizon, scene::kWidth, kShoreTop + 40 - kHorizon, C(0x6cc3d6),
                      C(0x2aa3b5));
  // The lighthouse on its island and a boat far out.
  const double lx = 430;
  p.Ellipse(lx, kHorizon + 12, 110, 20).Fill(C(0x9fb4a2));
  p.MoveTo(lx - 18, kHorizon)
      .LineTo(lx - 12, kHorizon - 150)
      .LineTo(lx + 12, kHorizon - 150)
      .LineTo(lx + 18, kHorizon)
      .Close()
      .Paint(C(kSnow));
  p.Rect(lx - 15, kHorizon - 110, 30, 24).Rect(lx - 16, kHorizon - 50, 32, 24).Fill(C(kRed));
  p.RoundRect(lx - 22, kHorizon - 176, 44, 28, 8).Paint(C(kRed));
  Prop(cr, "sailboat", 170, kHorizon + 80, 90, {kSnow, kRed});
  Prop(cr, "bird", 620, 560, 40, {kSnow, kStone, 1});
  Prop(cr, "bird", 700, 600, 30, {kSnow, kStone, 0});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 26; ++i) {
    const double x = rng.Uniform(0, scene::kWidth), y = rng.Uniform(kHorizon + 30, kShoreTop);
    // Waves widen towards the viewer, from a half-width of about 18 near the horizon to 44 at the
    // shore.
    const double w = 14 + (y - kHorizon) * 0.12;
    p.MoveTo(x - w, y)
        .CurveTo(x - w / 2, y - 6, x + w / 2, y - 6, x + w, y)
        .Stroke(kWhite.WithAlpha(0.6), 3);
  }
  const Shape shore = [](Pen& q) {
    q.MoveTo(-10, scene::kHeight + 10).LineTo(-10, kShoreTop);
    q.CurveTo(360, kShoreTop + 16, 700, kShoreTop - 12, scene::kWidth + 10, kShoreTop + 6);
    q.LineTo(scene::kWidth + 10, scene::kHeight + 10).Close();
  };
  scene::FlatShape(p, shore, C(0xb9a892), C(0x998872), kShoreTop, scene::kHeight);
  scene::Speckles(cr, rng, 120, 0, scene::kWidth, kShoreTop + 30, scene::kHeight, 4, 14,
                  C(0x7d6e5c).WithAlpha(0.45));
  for (double x : {150.0, 620.0, 940.0}) Prop(cr, "rock", x, 1300 + x * 0.2, 70, {kStone, kStone});
}

void Sand(Pen& p) {
  Random rng(202);
  scene::GroundSheet(p, rng, kSandTop, C(0xf2d9a6), C(kSand).Lighter(0.2));
  // The wet edge where the waves run up.
  p.MoveTo(-10, kSandTop + 4)
      .CurveTo(300, kSandTop + 30, 700, kSandTop - 6, scene::kWidth + 10, kSandTop + 18);
  p.Stroke(kWhite.WithAlpha(0.7), 8);
  scene::Speckles(p.Context(), rng, 90, 0, scene::kWidth, kSandTop + 40, scene::kHeight, 2, 5,
                  C(0xc9a877).WithAlpha(0.6));
  Prop(p.Context(), "starfish", 120, 1760, 60, {kOrange, kYellow});
  Prop(p.Context(), "shell", 940, 1800, 50, {kRose, kPeach});
}

// The posts go first so the front beam can cover their upper 40 pixels, leaving 50 showing below
// it. The deck's left edge slants from x = 40 at the back to -10 at the front.
void Boardwalk(Pen& p) {
  const Colour wood = C(kWood).Lighter(0.15);
  for (double x : {40.0, 300.0, 560.0, 820.0, 1050.0})
    p.Rect(x, kDeckFront, 26, 90).Paint(wood.Darker(0.3));
  p.Polygon({40, kDeckTop, scene::kWidth + 10, kDeckTop, scene::kWidth + 10, kDeckFront + 40, -10,
             kDeckFront + 40, -10, kDeckFront});
  p.PaintGradient(wood.Lighter(0.1), wood, kDeckTop, kDeckFront);
  for (int i = 1; i < 12; ++i) {
    const double t = i / 12.0, y = kDeckTop + (kDeckFront - kDeckTop) * t;
    // The left end follows the slanted edge of the deck: halfway down, t = 0.5 puts it at 15,
    // midway between 40 and -10.
    p.MoveTo(40 - 50 * t, y).LineTo(scene::kWidth + 10, y);
  }
  p.Line(wood.Darker(0.3));
  p.Rect(-10, kDeckFront, scene::kWidth + 20, 40).Paint(wood.Darker(0.18));
}

void Walls(Pen& p) {
  const Colour wall = C(kSky).Lighter(0.45);
  p.Rect(kCafeLeft, kCafeTop, kCafeRight - kCafeLeft, kCafeBottom - kCafeTop)
      .PaintGradient(wall, wall.Darker(0.08), kCafeTop, kCafeBottom);
  // Weatherboards.
  for (double y = kCafeTop + 40; y < kCafeBottom; y += 34)
    p.MoveTo(kCafeLeft, y).LineTo(kCafeRight, y);
  p.Line(wall.Darker(0.2));
  p.RoundRect(kCafeLeft - 20, kCafeTop - 34, kCafeRight - kCafeLeft + 40, 40, 8).Paint(C(kSnow));
  // The shutter colour has alpha 0, so this window is drawn without shutters.
  scene::Window(p, 610, 940, 170, 110, C(kSnow), false, {0, 0, 0, 0});
  scene::Door(p, 850, kCafeBottom - 190, 120, 190, C(kCoral));
}

// Each stripe is 46 wide at the top and 54 at its scalloped foot, where it runs 8 pixels under the
// next one. Painting from left to right hides that overlap, and the rail at the end covers the top
// edges.
void Awning(Pen& p) {
  const double top = 860, depth = 70, left = kCafeLeft + 10, right = kCafeRight - 10;
  const int stripes = 10;
  const double w = (right - left) / stripes;
  for (int i = 0; i < stripes; ++i) {
    const double x = left + i * w;
    p.MoveTo(x, top)
        .LineTo(x + w, top)
        .LineTo(x + w + 8, top + depth)
        .Arc(x + w / 2 + 4, top + depth, w / 2 + 4, 0, 180)
        .Close();
    p.Paint(i % 2 == 0 ? C(kRed) : C(kSnow));
  }
  p.RoundRect(left - 10, top - 12, right - left + 20, 20, 8).Paint(C(kRed).Darker(0.15));
}

void Counter(Pen& p) {
  cairo_t* cr = p.Context();
  // Fits under the window sill and stops short of the door at 850. The front reaches 1190, 40
  // below the walls, so the counter stands forward on the deck.
  const double left = 590, right = 830, top = 1070;
  p.Rect(left, top + 16, right - left, 104).PaintGradient(C(kWood), C(kDarkWood), top, top + 120);
  for (double x = left + 30; x < right; x += 40) p.MoveTo(x, top + 24).LineTo(x, top + 112);
  p.Line(C(kDarkWood).Darker(0.2));
  p.RoundRect(left - 14, top, right - left + 28, 22, 8).Paint(C(kSnow));
  // The crockery stands 2 pixels below the slab's top edge so that it does not seem to float.
  Prop(cr, "teapot", 640, top + 2, 64, {kMint, kTeal});
  Prop(cr, "mug", 712, top + 2, 46, {kCoral, kRed, 1});
  Prop(cr, "cupcake", 778, top + 2, 58, {kRose, kPink});
}

void Tables(Pen& p) {
  for (const Table& t : kTables) {
    p.Ellipse(t.x, t.baseY, 60, 12).Fill(kInk.WithAlpha(0.12));
    p.RoundRect(t.x - 44, t.baseY - 10, 88, 14, 7).Paint(C(kCharcoal));
    p.Rect(t.x - 7, t.baseY - 104, 14, 96).Paint(C(kCharcoal));
    p.Ellipse(t.x, t.baseY - 108, 92, 22).Paint(C(kSnow));
    p.Ellipse(t.x, t.baseY - 112, 80, 14).Fill(kWhite);
    Prop(p.Context(), "mug", t.x + 30, t.baseY - 108, 34, {kSky, kBlue});
  }
}

void Chair(Pen& p, double x, double baseY, bool facingRight) {
  // Offsets that depend on the side are multiplied by dir, so a single drawing serves both ways,
  // with the backrest behind the sitter.
  const double dir = facingRight ? 1 : -1;
  const Colour frame = C(kTeal);
  p.MoveTo(x - 30 * dir, baseY)
      .LineTo(x - 26 * dir, baseY - 60)
      .MoveTo(x + 26 * dir, baseY)
      .LineTo(x + 22 * dir, baseY - 60);
  p.MoveTo(x - 26 * dir, baseY - 60).LineTo(x - 34 * dir, baseY - 140);
  p.StrokeOutlined(frame, 8);
  p.RoundRect(x - 38, baseY - 72, 76, 16, 7).Paint(frame.Lighter(0.2));
  p.Child(x - 32 * dir, baseY - 118).RoundRect(-10, -26, 20, 52, 8).Paint(frame.Lighter(0.2));
}

void Chairs(Pen& p) {
  for (const Table& t : kTables) {
    Chair(p, t.x - 120, t.baseY + 10, true);
    Chair(p, t.x + 120, t.baseY + 10, false);
  }
}

void Parasols(Pen& p) {
  const std::uint32_t colours[] = {kTeal, kOrange};
  // The loop count, the colours and kTables go together: a third table would need another colour
  // and a higher limit here. Each pole starts on the tabletop, 112 above the table's base.
  for (int i = 0; i < 2; ++i) {
    Prop(p.Context(), "umbrella", kTables[i].x, kTables[i].baseY - 112, 250, {colours[i], kSnow});
  }
}

void Lanterns(Pen& p) {
  const Point a = {kCafeLeft, 880}, b = {70, 930};
  // The post runs from 900 down to 1380, which puts its foot on the deck.
  p.Rect(60, 900, 22, kDeckTop + 250 - 900).Paint(C(kDarkWood));
  p.Circle(71, 896, 14).Paint(C(kDarkWood));
  const double sag = 70;
  const Point mid = scene::Sagging(a, b, sag, 0.5);
  p.MoveTo(a.x, a.y)
      .CurveTo((a.x + mid.x) / 2, mid.y + 8, (mid.x + b.x) / 2, mid.y + 8, b.x, b.y)
      .Stroke(C(kCharcoal), 3);
  const std::uint32_t colours[] = {kRed, kYellow, kPink, kOrange, kTeal, kPurple};
  // Six lanterns hang at sevenths of the cord, from the café wall to the post, leaving both ends
  // free. The limit matches the six colours.
  for (int i = 1; i <= 6; ++i) {
    const Point at = scene::Sagging(a, b, sag, i / 7.0);
    const Colour colour = C(colours[i - 1]);
    p.Ellipse(at.x, at.y + 30, 24, 28).Paint(colour);
    // The outer ribs bow outwards to follow the paper's curve, while dx = 0 gives a straight one.
    for (double dx : {-10.0, 0.0, 10.0})
      p.MoveTo(at.x + dx, at.y + 5)
          .CurveTo(at.x + dx * 1.8, at.y + 30, at.x + dx * 1.8, at.y + 30, at.x + dx, at.y + 55);
    p.Line(colour.Darker(0.3));
    p.RoundRect(at.x - 10, at.y, 20, 8, 3)
        .RoundRect(at.x - 10, at.y + 54, 20, 8, 3)
        .Paint(C(kCharcoal));
  }
}

void Sign(Pen& p) {
  for (double x : {720.0, 880.0})
    p.Rect(x - 7, kSignTop + 60, 14, kCafeTop - 34 - kSignTop - 60).Paint(C(kDarkWood));
  const Shape board = [](Pen& q) { q.RoundRect(650, kSignTop, 300, 96, 22); };
  // The board ends at 736, exactly where the eaves board begins (kCafeTop - 34), so moving either
  // constant alone opens a gap or an overlap.
  PaintShaded(p, board, C(kCoral), kSignTop, kSignTop + 96, 0.3);
  p.RoundRect(664, kSignTop + 12, 272, 72, 16).Line(kWhite);
  // A steaming cup says "café" in every language.
  p.MoveTo(830, kSignTop + 40)
      .CurveTo(856, kSignTop + 40, 856, kSignTop + 66, 830, kSignTop + 64)
      .StrokeOutlined(C(kSnow), 7);
  p.MoveTo(770, kSignTop + 34)
      .LineTo(836, kSignTop + 34)
      .CurveTo(836, kSignTop + 78, 770, kSignTop + 78, 770, kSignTop + 34)
      .Close()
      .Paint(C(kSnow));
  for (double x : {788.0, 812.0})
    p.MoveTo(x, kSignTop + 28).CurveTo(x - 8, kSignTop + 20, x + 8, kSignTop + 16, x, kSignTop + 8);
  p.Stroke(kWhite, 4);
  p.Star(712, kSignTop + 48, 16, 7, 5, -90).Paint(C(kYellow));
  p.Star(890, kSignTop + 48, 16, 7, 5, -90).Paint(C(kYellow));
}

void Plants(Pen& p) {
  cairo_t* cr = p.Context();
  Prop(cr, "potted plant", 110, 1560, 150, {kCoral, kSnow, 0});
  Prop(cr, "potted plant", 540, 1180, 110, {kSky, kYellow, 1});
  Prop(cr, "flower bucket", 1000, 1560, 120, {kButter, kPink});
}

void Seagull(Pen& p) {
  // The feet sink 2 pixels into the sign's top edge, and x = 880 keeps them within the board,
  // which spans 650 to 950.
  scene::StandingBird(p, 880, kSignTop + 2, 86, C(kSnow), C(kStone).Lighter(0.2), true);
}

}  // namespace

// The order matters: the sand covers the bare shore, the awning and counter need the walls behind
// them, the parasols stand on the tables and the gull on the sign. Where four numbers follow a
// function they frame part of that piece as x, y, width and height; the sand's 980 + 940 ends at
// the canvas foot, and the chairs' frame surrounds the first table. Moving a piece means moving
// its frame too.
AreaTheme SeasideCafeArea() {
  return {"seaside_cafe",
          Background,
          {{"sand", Sand, {0, 980, 1080, 940}},
           {"boardwalk", Boardwalk},
           {"walls", Walls},
           {"awning", Awning},
           {"counter", Counter},
           {"tables", Tables},
           {"chairs", Chairs, {60, 1300, 300, 300}},
           {"parasols", Parasols, {80, 1000, 300, 300}},
           {"lanterns", Lanterns, {50, 820, 520, 520}},
           {"sign", Sign},
           {"plants", Plants, {20, 1390, 190, 190}},
           {"seagull", Seagull}}};
}

}  // namespace artgen
