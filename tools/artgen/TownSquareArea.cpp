/*
 * Draws the town square as a background and twelve layers, each a function that paints its part of
 * the scene on the pen it is given. The functions share no changing state: the constants and the
 * house table tie their positions together, so moving a house also moves its windows and flower
 * boxes. Functions with random detail make their own generator from a fixed seed. The last
 * function only bundles names, painters and, for some layers, a rectangle; nothing is drawn while
 * it runs.
 */
#include <cmath>
#include <vector>

#include "tools/artgen/AreaTheme.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Props.h"
#include "tools/artgen/SceneKit.h"

// A town square with a clock tower, a fountain and a bandstand, paved over bare earth.
namespace artgen {
namespace {

using namespace palette;
using scene::C;

// The earth's wavy edge never rises above y = 1052, so paving that starts at 1040 hides all of it.
constexpr double kEarthTop = 1060;
constexpr double kPavingTop = 1040;
// Houses and tower share this foot line, 32 units inside the paving, so no gap opens behind them.
constexpr double kHouseBase = 1072;
constexpr double kTowerLeft = 420, kTowerRight = 660, kTowerTop = 520;
constexpr double kFountainX = 540, kFountainBase = 1430;

struct House {
  double x;
  double width;
  double top;
  std::uint32_t wall;
  std::uint32_t roof;
};
// Two pairs of adjoining houses: the gap from 410 to 680 is for the tower, and the outer walls run
// on to -10 and 1090.
constexpr House kHouses[] = {{-10, 205, 660, kCoral, kRed},
                             {195, 215, 700, kButter, kTeal},
                             {680, 205, 690, kMint, kPurple},
                             {885, 205, 640, kLavender, kRed}};

// The windows of a house, two columns of three rows above its door.
std::vector<PixelBox> Windows(const House& house) {
  std::vector<PixelBox> windows;
  const int w = static_cast<int>(house.width * 0.26);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      const double x = house.x + house.width * (column == 0 ? 0.16 : 0.58);
      // Row by row, left before right; the flower boxes count on that order. For the first house x
      // is 22 and 108, and y is 730, 830 and 930.
      windows.push_back({static_cast<int>(x), static_cast<int>(house.top + 70 + row * 100), w, 66});
    }
  }
  return windows;
}

void Background(Pen& p) {
  cairo_t* cr = p.Context();
  Random rng(501);
  // Reaches 20 below the nominal earth line, so no strip shows where the wavy edge dips, at most
  // to 1070.
  scene::FillGradient(cr, 0, 0, scene::kWidth, kEarthTop + 20, C(0x9fd6ee), C(0xfde8d2));
  Prop(cr, "sun", 870, 330, 140, {kYellow, kOrange});
  Prop(cr, "cloud", 220, 300, 84, {kSnow, kSnow});
  Prop(cr, "cloud", 640, 200, 60, {0xfbe3ea, kSnow});
  // The rest of the town, far off and pale.
  for (double x = -20; x < 1100; x += 96) {
    // A fixed function of x, not a random draw: heights range from 180 to 270, and the first
    // house, at -20, gets about 249.
    const double h = 180 + 90 * std::abs(std::sin(x * 1.3));
    p.Rect(x, kEarthTop - h, 84, h).Fill(C(0xc7c3e6));
    p.Polygon({x - 4, kEarthTop - h, x + 42, kEarthTop - h - 40, x + 88, kEarthTop - h})
        .Fill(C(0xb8b3de));
    for (double wy = kEarthTop - h + 30; wy < kEarthTop - 40; wy += 46)
      p.Rect(x + 16, wy, 16, 20).Rect(x + 50, wy, 16, 20);
    p.Fill(C(0xe4e1f4));
  }
  const Shape earth = [](Pen& q) {
    q.MoveTo(-10, scene::kHeight + 10).LineTo(-10, kEarthTop);
    q.CurveTo(300, kEarthTop + 10, 800, kEarthTop - 8, scene::kWidth + 10, kEarthTop + 4);
    q.LineTo(scene::kWidth + 10, scene::kHeight + 10).Close();
  };
  scene::FlatShape(p, earth, C(0xd8bd94), C(0xbf9f74), kEarthTop, scene::kHeight);
  scene::Speckles(cr, rng, 140, 0, scene::kWidth, kEarthTop + 30, scene::kHeight, 3, 9,
                  C(0x9c7c55).WithAlpha(0.45));
  Prop(cr, "traffic cone", 160, 1500, 90, {kOrange, kSnow});
  Prop(cr, "crate", 900, 1560, 80, {kWood, kWood});
}

void Paving(Pen& p) {
  Random rng(502);
  p.Rect(-10, kPavingTop, scene::kWidth + 20, scene::kHeight - kPavingTop + 10)
      .PaintGradient(C(0xe9ddcc), C(0xd9c8b2), kPavingTop, scene::kHeight);
  // Cobbles in rows that grow towards the viewer.
  double y = kPavingTop + 12;
  for (int row = 0; y < scene::kHeight + 20; ++row) {
    // At y = 1052 a cobble is 14.6 high and 30.7 wide; at y = 1540 it would be 39 by 81.9. The
    // height also sets the distance to the next row, so the loop ends on y, and `row` only tells
    // odd from even.
    const double h = 14 + (y - kPavingTop) * 0.05, w = h * 2.1;
    // Odd rows shift by half a cobble, and starting off the left side keeps that edge filled.
    for (double x = (row % 2) * w / 2 - w; x < scene::kWidth + w; x += w + 6) {
      p.RoundRect(x, y, w, h, h * 0.4).Fill(C(0xf2e8da).Mix(C(kSand), rng.Uniform(0, 0.4)));
    }
    y += h + 6;
  }
  p.Rect(-10, kPavingTop - 6, scene::kWidth + 20, 16).Paint(C(kStone).Lighter(0.2));
}

void Houses(Pen& p) {
  for (const House& house : kHouses) {
    const Colour wall = C(house.wall), roof = C(house.roof);
    p.Rect(house.x, house.top, house.width, kHouseBase - house.top)
        .PaintGradient(wall.Lighter(0.1), wall.Darker(0.05), house.top, kHouseBase);
    // A stepped gable, as old town houses have.
    const double cx = house.x + house.width / 2, step = house.width / 6;
    // The width is split into six: the outline climbs 34 at one and again at two steps in, then
    // mirrors that on the way down to the wall's top.
    p.Polygon({house.x,
               house.top,
               house.x + step,
               house.top,
               house.x + step,
               house.top - 34,
               house.x + 2 * step,
               house.top - 34,
               house.x + 2 * step,
               house.top - 68,
               cx + step,
               house.top - 68,
               cx + step,
               house.top - 34,
               house.x + house.width - step,
               house.top - 34,
               house.x + house.width - step,
               house.top,
               house.x + house.width,
               house.top});
    p.Paint(wall.Darker(0.05));
    p.RoundRect(house.x - 6, house.top - 8, house.width + 12, 16, 6).Paint(roof);
    p.Circle(cx, house.top - 34, 14).Paint(C(kSnow));
    for (const PixelBox& w : Windows(house)) {
      scene::Window(p, w.x, w.y, w.width, w.height, C(kSnow), false, {0, 0, 0, 0});
    }
    scene::Door(p, cx - 34, kHouseBase - 120, 68, 120, roof);
  }
}

void ClockTower(Pen& p) {
  const double mid = (kTowerLeft + kTowerRight) / 2;
  const Colour stone = C(kSand).Lighter(0.1);
  p.Rect(kTowerLeft, kTowerTop, kTowerRight - kTowerLeft, kHouseBase - kTowerTop)
      .PaintGradient(stone.Lighter(0.1), stone.Darker(0.08), kTowerTop, kHouseBase);
  // Courses at 720, 810, 900 and 990, gathered into one path for the single Line call.
  for (double y = kTowerTop + 200; y < kHouseBase; y += 90)
    p.MoveTo(kTowerLeft, y).LineTo(kTowerRight, y);
  p.Line(stone.Darker(0.25));
  p.RoundRect(kTowerLeft - 16, kTowerTop - 20, kTowerRight - kTowerLeft + 32, 28, 8)
      .Paint(stone.Darker(0.1));
  p.Polygon(
       {kTowerLeft - 10, kTowerTop - 20, mid, kTowerTop - 230, kTowerRight + 10, kTowerTop - 20})
      .Paint(C(kBlue).Mix(C(kSky), 0.3));
  p.MoveTo(mid, kTowerTop - 230).LineTo(mid, kTowerTop - 280).StrokeOutlined(C(kYellow), 6);
  p.Circle(mid, kTowerTop - 290, 12).Paint(C(kYellow));
  Prop(p.Context(), "clock", mid, kTowerTop + 190, 170, {kYellow, kBlue});
  // Each window is 70 high: straight sides up to y + 26, then a half circle of radius 26 whose top
  // touches y.
  for (double y : {kTowerTop + 240, kTowerTop + 360}) {
    p.MoveTo(mid - 26, y + 70)
        .LineTo(mid - 26, y + 26)
        .Arc(mid, y + 26, 26, 180, 360)
        .LineTo(mid + 26, y + 70)
        .Close();
    p.Paint(C(kBlue).Darker(0.2));
  }
  scene::Door(p, mid - 50, kHouseBase - 150, 100, 150, C(kDarkWood));
}

void Fountain(Pen& p) {
  const double x = kFountainX, base = kFountainBase;
  const Colour stone = C(kStone).Lighter(0.3), water = C(0x9fdff0);
  p.Ellipse(x, base - 40, 180, 48).Paint(stone);
  p.Rect(x - 180, base - 40, 360, 40).Paint(stone.Darker(0.05));
  p.Ellipse(x, base, 180, 20).Fill(stone.Darker(0.05));
  p.Ellipse(x, base - 44, 156, 36).PaintGradient(water.Lighter(0.2), water, base - 80, base - 8);
  // The jets are stroked before the ball centred at base - 224, which hides where they start; they
  // land 128 out, inside the water's half width of 156.
  for (int side : {-1, 1}) {
    p.MoveTo(x, base - 236)
        .CurveTo(x + side * 50, base - 270, x + side * 110, base - 210, x + side * 128, base - 60);
    p.Stroke(water.WithAlpha(0.9), 9);
  }
  p.Rect(x - 18, base - 200, 36, 160).Paint(stone);
  p.Ellipse(x, base - 200, 74, 18).Paint(stone);
  p.Ellipse(x, base - 204, 60, 10).Fill(water);
  p.Circle(x, base - 224, 16).Paint(stone);
  p.MoveTo(x, base - 240).LineTo(x, base - 290).Stroke(water, 8);
  for (double dx : {-100.0, -40.0, 40.0, 100.0})
    p.Ellipse(x + dx, base - 46 + std::abs(dx) * 0.06, 18, 5);
  p.Fill(kWhite.WithAlpha(0.8));
}

void Trees(Pen& p) {
  Prop(p.Context(), "tree", 110, 1290, 400, {kLeaf, kPink, 0});
  Prop(p.Context(), "tree", 970, 1290, 400, {kGreen, kPink, 2});
}

void MarketStall(Pen& p) { Prop(p.Context(), "stall", 250, 1342, 232, {kTeal, kOrange}); }

void FlowerBoxes(Pen& p) {
  Random rng(506);
  // Only windows wholly between these limits get a box, which leaves the right column of the
  // second house and the left column of the third.
  const double kClearLeft = 262, kClearRight = 818;
  for (const House& house : kHouses) {
    const std::vector<PixelBox> windows = Windows(house);
    // The first four windows are the upper two rows.
    for (std::size_t i = 0; i < 4; ++i) {
      const PixelBox& w = windows[i];
      if (w.x < kClearLeft || w.x + w.width > kClearRight) continue;
      scene::WindowBox(p, rng, w.x - 8, w.y + w.height + 8, w.width + 16, C(kWood));
    }
  }
}

void Bandstand(Pen& p) {
  const double left = 700, right = 1020, base = 1352, floor = base - 50, eave = base - 250;
  const double mid = (left + right) / 2;
  const Colour white = C(kSnow), roof = C(kRed).Mix(C(kCoral), 0.3);
  p.Ellipse(mid, base - 10, (right - left) / 2 + 10, 22).Fill(kInk.WithAlpha(0.12));
  p.RoundRect(left, floor, right - left, 50, 10).Paint(C(kStone).Lighter(0.2));
  // Ten balusters from 730 to 982 in one path; the handrail drawn next covers their upper ends.
  for (double x = left + 30; x < right - 10; x += 28) p.MoveTo(x, floor - 50).LineTo(x, floor);
  p.StrokeOutlined(white, 5);
  p.RoundRect(left + 10, floor - 60, right - left - 20, 12, 6).Paint(white);
  for (double x : {left + 16.0, mid - 50, mid + 50, right - 16})
    p.Rect(x - 8, eave, 16, floor - eave).Paint(white);
  // The left half rises from the eave to the peak; the second call mirrors it and Close adds the
  // lower edge. Painted after the posts, it hides their tops.
  p.MoveTo(left - 20, eave + 10)
      .CurveTo(left + 20, eave - 30, mid - 40, eave - 150, mid, eave - 170);
  p.CurveTo(mid + 40, eave - 150, right - 20, eave - 30, right + 20, eave + 10).Close();
  p.PaintGradient(roof.Lighter(0.2), roof, eave - 170, eave);
  // Nine half circles, 40 wide, hang side by side from the eave.
  for (double x = left - 10; x < right + 10; x += 40) p.Arc(x + 20, eave + 10, 20, 0, 180);
  p.Paint(roof.Darker(0.1));
  p.MoveTo(mid, eave - 170).LineTo(mid, eave - 210).StrokeOutlined(C(kYellow), 6);
  p.Star(mid, eave - 218, 16, 7, 5, -90).Paint(C(kYellow));
}

void Benches(Pen& p) {
  Prop(p.Context(), "bench", 250, 1612, 112, {kWood, kCharcoal});
  Prop(p.Context(), "bench", 830, 1612, 112, {kWood, kCharcoal});
}

void StreetLamps(Pen& p) {
  for (double x : {400.0, 680.0})
    Prop(p.Context(), "street lamp", x, 1664, 360, {kCharcoal, kYellow});
}

void Bunting(Pen& p) {
  // The house edges 195 and 885 are repeated here as plain numbers, so a change to the house table
  // must be matched by hand. The `scene::` prefix picks the drawing helper, not this function of
  // the same name.
  scene::Bunting(p, {195, 720}, {kTowerLeft, 690}, 50, 6);
  scene::Bunting(p, {kTowerRight, 690}, {885, 720}, 50, 6);
  scene::Bunting(p, {-10, 780}, {195, 760}, 40, 5);
  scene::Bunting(p, {885, 760}, {1090, 780}, 40, 5);
}

void Pigeons(Pen& p) {
  // Two base colours, lightened or darkened from bird to bird, keep the three from looking alike.
  const Colour grey = C(0xa7a9bd), wing = C(0x8d90a8);
  scene::StandingBird(p, 470, 1770, 64, grey, wing, false);
  scene::StandingBird(p, 560, 1790, 58, grey.Lighter(0.1), wing, true);
  scene::StandingBird(p, 640, 1760, 54, grey, wing.Darker(0.05), true);
}

}  // namespace

// Paving is listed before what stands on it, and `flower_boxes` after the `houses` they hang on.
// An entry without a rectangle leaves that member at its default.
AreaTheme TownSquareArea() {
  return {"town_square",
          Background,
          {{"paving", Paving, {0, 1030, 1080, 890}},
           {"houses", Houses, {0, 560, 420, 520}},
           {"clock_tower", ClockTower},
           {"fountain", Fountain},
           {"trees", Trees, {-50, 860, 320, 450}},
           {"market_stall", MarketStall},
           {"flower_boxes", FlowerBoxes, {230, 760, 220, 220}},
           {"bandstand", Bandstand},
           {"benches", Benches, {160, 1470, 190, 190}},
           {"street_lamps", StreetLamps},
           {"bunting", Bunting, {180, 640, 260, 260}},
           {"pigeons", Pigeons}}};
}

}  // namespace artgen
