/*
 * Describes the flower garden scene as a background of bare soil plus an ordered list of named
 * layers, each painted by its own function in shared scene coordinates. Several layers are built
 * on another one's constants: the fountain stands in the pond, the roses follow the arch, and
 * tulips and sunflowers grow in the two beds. Those dependent layers come later in the list, so
 * they are drawn over what they stand on. Layers with random detail start from their own fixed
 * seed.
 */
#include <cmath>

#include "tools/artgen/AreaTheme.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Props.h"
#include "tools/artgen/SceneKit.h"

// A flower garden with a pond, a greenhouse and a rose arch, planted on bare soil.
namespace artgen {
namespace {

using namespace palette;
using scene::C;

// The soil's top edge is a curve around this height, and the lawn starts 25 higher so that the
// edge lies within the area it covers.
constexpr double kSoilTop = 930;
constexpr double kLawnTop = 905;
// Shared by the arch, the roses and the path. kArchHalf is both half the inner opening and the
// radius of the inner curve.
constexpr double kArchX = 540, kArchBase = 1150, kArchHalf = 104, kArchTop = 850;
// Centre and radii of the water; the stone rim and the fountain are measured from them.
constexpr double kPondX = 270, kPondY = 1340, kPondRx = 210, kPondRy = 78;
constexpr double kGreenhouseLeft = 660, kGreenhouseRight = 1010, kGreenhouseBottom = 1090;
// The near bed (tulips) and the far bed (sunflowers).
constexpr PixelBox kNearBed = {610, 1250, 430, 96};
// Lies left of the greenhouse and above the pond, whose rim starts at 1340 - 92 = 1248, while the
// bed ends at 1080.
constexpr PixelBox kFarBed = {40, 1010, 330, 70};

void Background(Pen& p) {
  cairo_t* cr = p.Context();
  Random rng(301);
  scene::FillGradient(cr, 0, 0, scene::kWidth, kSoilTop + 20, C(0xa6dcea), C(0xeef7e4));
  Prop(cr, "sun", 200, 400, 150, {kButter, kOrange});
  Prop(cr, "cloud", 720, 300, 86, {kSnow, kSnow});
  Prop(cr, "cloud", 420, 520, 56, {kSnow, kSnow});
  scene::Hills(cr, rng, 840, 40, C(kSage).Lighter(0.3), kSoilTop + 40);
  // A clipped hedge closes the garden at the back.
  for (double x = -30; x < 1110; x += 70) p.Circle(x, 850 + std::sin(x) * 6, 46);
  // The circles above are only collected in the path. This rectangle joins them, and one Paint
  // colours the whole hedge. The sine moves the bumps up or down by at most 6, so the top is
  // uneven without using the random generator.
  p.Rect(-40, 850, 1160, 110).Paint(C(kDeepLeaf).Lighter(0.15));
  const Shape soil = [](Pen& q) {
    // Goes 10 past the sides and the bottom, which keeps every edge but the top one out of the
    // picture.
    q.MoveTo(-10, scene::kHeight + 10).LineTo(-10, kSoilTop);
    q.CurveTo(300, kSoilTop + 12, 800, kSoilTop - 10, scene::kWidth + 10, kSoilTop + 4);
    q.LineTo(scene::kWidth + 10, scene::kHeight + 10).Close();
  };
  scene::FlatShape(p, soil, C(0xb58d66), C(0x94704c), kSoilTop, scene::kHeight);
  scene::Speckles(cr, rng, 150, 0, scene::kWidth, kSoilTop + 30, scene::kHeight, 3, 9,
                  C(0x6f5236).WithAlpha(0.4));
  // The tools belong to the bare plot, so they are part of the background and the lawn layer goes
  // over them.
  Prop(cr, "watering can", 880, 1700, 110, {kGreen, kStone});
  Prop(cr, "wheelbarrow", 220, 1760, 120, {kRed, kCharcoal, 0, true});
}

void Lawn(Pen& p) {
  Random rng(302);
  scene::GroundSheet(p, rng, kLawnTop, C(kLeaf).Lighter(0.05), C(kSage).Mix(C(kLeaf), 0.4));
  scene::GrassTufts(p.Context(), rng, 100, 0, scene::kWidth, kLawnTop + 40, scene::kHeight - 20,
                    C(kDeepLeaf).WithAlpha(0.5));
  // Stripes left by the mower.
  for (int i = 0; i < 6; ++i) {
    // Bands 70 high with 80 between them: the first starts at 1060, the sixth ends at 1880.
    const double y = 1060 + i * 150;
    p.Rect(-10, y, scene::kWidth + 20, 70).Fill(kWhite.WithAlpha(0.06));
  }
}

void Path(Pen& p) {
  Random rng(303);
  // Begins under the middle of the arch, 10 above the foot of its posts, and runs 40 past the
  // bottom of the picture so that no end shows.
  scene::StonePath(p, rng, kArchX, kArchBase - 10, 100, 520, scene::kHeight + 40, 320,
                   C(kSand).Lighter(0.3));
}

void Pond(Pen& p) {
  Random rng(304);
  // The rim is drawn first and the water over it, 4 lower, so a wider strip of stone remains at
  // the back than at the front.
  p.Ellipse(kPondX, kPondY, kPondRx + 18, kPondRy + 14).Paint(C(kStone));
  p.Ellipse(kPondX, kPondY + 4, kPondRx, kPondRy)
      .PaintGradient(C(0x7fd3e6), C(0x3aa6c4), kPondY - kPondRy, kPondY + kPondRy);
  p.Ellipse(kPondX - 60, kPondY - 20, 80, 14).Fill(kWhite.WithAlpha(0.3));
  // Stones every 24 degrees make 15 in all; stopping before 360 avoids a second one on top of the
  // first. They follow an ellipse of 222 by 88, just outside the water, and come after it to cover
  // its edge.
  for (double a = 0; a < 360; a += 24) {
    const double r = a * 3.14159265358979323846 / 180;
    scene::Stone(p, kPondX + (kPondRx + 12) * std::cos(r), kPondY + (kPondRy + 10) * std::sin(r),
                 22, 12, C(kStone).Lighter(rng.Uniform(0.1, 0.3)));
  }
  Prop(p.Context(), "lily pad", kPondX - 120, kPondY + 36, 58, {kLeaf, kRose, 1});
  Prop(p.Context(), "lily pad", kPondX + 130, kPondY + 20, 50, {kGreen, kSnow});
  Prop(p.Context(), "reeds", kPondX - 214, kPondY + 10, 120, {kLeaf, kBrown});
}

void Greenhouse(Pen& p) {
  const double left = kGreenhouseLeft, right = kGreenhouseRight, bottom = kGreenhouseBottom;
  // The walls rise from the stone base at 1050 to the eaves at 880, and the roof peaks at 770
  // above the middle, x = 835.
  const double eave = 880, ridge = 770, mid = (left + right) / 2;
  const Colour frame = C(kSnow);
  const Colour glass = C(0xcdeef0).WithAlpha(0.9);
  p.Rect(left, bottom - 40, right - left, 40).Paint(C(kStone).Lighter(0.1));
  p.Rect(left, eave, right - left, bottom - 40 - eave).Paint(glass);
  p.Polygon({left - 10, eave, mid, ridge, right + 10, eave}).Paint(glass.Mix(C(kSky), 0.2));
  // Plants inside, seen through the glass.
  for (double x = left + 40; x < right - 20; x += 60) p.Circle(x, bottom - 70, 30);
  p.Fill(C(kLeaf).WithAlpha(0.6));
  // From here to the StrokeOutlined call the glazing bars are gathered in one path, so they are
  // outlined as a single lattice.
  for (double x = left + 58; x < right; x += 58) p.MoveTo(x, eave).LineTo(x, bottom - 40);
  p.MoveTo(left, eave + 100).LineTo(right, eave + 100);
  // Roof bars stand at a quarter, half and three quarters of each slope. At t = 0.25 the left one
  // is at x = 696.25 and runs from 852.5 on the slope down to the eaves at 880.
  for (double t = 0.25; t < 1; t += 0.25) {
    p.MoveTo(left - 10 + (mid - left + 10) * t, eave - (eave - ridge) * t)
        .LineTo(left - 10 + (mid - left + 10) * t, eave);
    p.MoveTo(mid + (right + 10 - mid) * t, ridge + (eave - ridge) * t)
        .LineTo(mid + (right + 10 - mid) * t, eave);
  }
  p.StrokeOutlined(frame, 6);
  p.Rect(left, eave, right - left, bottom - 40 - eave).Line(frame.Outline());
  p.MoveTo(left - 14, eave + 4)
      .LineTo(mid, ridge - 6)
      .LineTo(right + 14, eave + 4)
      .StrokeOutlined(frame, 10);
  // A slanted streak of light on the left panes, 30 wide from top to bottom.
  p.Polygon({left + 70, bottom - 40, left + 120, eave + 20, left + 150, eave + 20, left + 100,
             bottom - 40})
      .Fill(kWhite.WithAlpha(0.35));
  // Comes last because it has to cover the bars, the plants and the stone base in the middle.
  scene::Door(p, mid - 40, bottom - 170, 80, 170, C(kSky).Mix(frame, 0.6));
}

void Bed(Pen& p, const PixelBox& bed) {
  p.RoundRect(bed.x, bed.y, bed.width, bed.height, 30).Paint(C(kDarkWood).Lighter(0.1));
  // The soil is inset 14 at the sides and 10 at the top but 20 at the bottom, so the front board
  // looks thicker. A bed must be larger than 28 by 30 for any soil to remain.
  p.RoundRect(bed.x + 14, bed.y + 10, bed.width - 28, bed.height - 30, 22)
      .Fill(C(kBrown).Darker(0.2));
}

void Flowerbeds(Pen& p) {
  Bed(p, kNearBed);
  Bed(p, kFarBed);
}

void Arch(Pen& p) {
  const Colour white = C(kSnow);
  // The curve starts at 850 + 104 = 954, which puts its highest inner point exactly at kArchTop.
  const double l = kArchX - kArchHalf, r = kArchX + kArchHalf, spring = kArchTop + kArchHalf;
  // Two parallel rails, 26 apart, each going up one post, through the half circle and down the
  // other. The inner one is 18 wide, the outer one 10.
  PaintUnion(p, {},
             {{[=](Pen& q) {
                 q.MoveTo(l, kArchBase)
                     .LineTo(l, spring)
                     .Arc(kArchX, spring, kArchHalf, 180, 360)
                     .LineTo(r, kArchBase);
               },
               18},
              {[=](Pen& q) {
                 q.MoveTo(l - 26, kArchBase)
                     .LineTo(l - 26, spring)
                     .Arc(kArchX, spring, kArchHalf + 26, 180, 360)
                     .LineTo(r + 26, kArchBase);
               },
               10}},
             white, 3);
  // Slats between the rails, sloping 22 down towards the opening. They cover the straight posts
  // only, at 984, 1028, 1072 and 1116.
  for (double y = spring + 30; y < kArchBase - 10; y += 44) {
    p.MoveTo(l - 26, y).LineTo(l, y + 22).MoveTo(r + 26, y).LineTo(r, y + 22);
  }
  p.StrokeOutlined(white, 5);
}

void Roses(Pen& p) {
  Random rng(306);
  const double spring = kArchTop + kArchHalf;
  auto along = [&](double t) -> Point {
    // 0..1 runs up the left post, over the arch and down the right post.
    const double radius = kArchHalf + 13;
    if (t < 0.3) return {kArchX - radius, kArchBase - (kArchBase - spring) * t / 0.3};
    if (t > 0.7) return {kArchX + radius, spring + (kArchBase - spring) * (t - 0.7) / 0.3};
    // The middle 0.4 of the range turns from 180 to 360 degrees. At t = 0.5 the angle is 270,
    // giving the top point 540, 837. At 0.3 and 0.7 it meets the ends of the posts, so there is no
    // jump.
    const double a = 3.14159265358979323846 * (1 + (t - 0.3) / 0.4);
    return {kArchX + radius * std::cos(a), spring + radius * std::sin(a)};
  };
  // All leaves are placed before the first rose, so the blooms lie on top.
  for (double t = 0.02; t < 1; t += 0.035) {
    const Point at = along(t);
    p.Ellipse(at.x + rng.Uniform(-14, 14), at.y + rng.Uniform(-10, 10), 16, 10)
        .Paint(C(kLeaf).Darker(0.05));
  }
  const Colour roses[] = {C(kRed), C(kPink), C(kRose)};
  for (double t = 0.05; t < 1; t += 0.07) {
    // The shift along the arch is at most 0.01 and t starts at 0.05, so the position stays within
    // the 0 to 1 that along expects.
    const Point at = along(t + rng.Uniform(-0.01, 0.01));
    const Colour rose = roses[rng.Int(0, 2)];
    p.Circle(at.x + rng.Uniform(-10, 10), at.y + rng.Uniform(-8, 8), 14).Paint(rose);
    // A sweep of 320 degrees leaves the ring open, which gives the curl of the petals.
    p.Arc(at.x, at.y, 7, 200, 520).Line(rose.Darker(0.3));
  }
}

void Tulips(Pen& p) {
  Random rng(307);
  const std::uint32_t colours[] = {kRed, kPink, kYellow, kOrange, kPurple};
  // Ten tulips, from x = 650 to 992, which keeps them clear of the bed's ends. The positions come
  // from kNearBed, so they move with it.
  for (double x = kNearBed.x + 40; x < kNearBed.x + kNearBed.width - 20; x += 38) {
    Prop(p.Context(), "tulip", x, kNearBed.y + 50 + rng.Uniform(-6, 6), 84 + rng.Uniform(0, 18),
         {colours[rng.Int(0, 4)], kLeaf});
  }
}

void Sunflowers(Pen& p) {
  Random rng(308);
  // Four sunflowers, at 90, 154, 218 and 282, wider apart than the tulips because they are far
  // larger.
  for (double x = kFarBed.x + 50; x < kFarBed.x + kFarBed.width - 60; x += 64) {
    Prop(p.Context(), "sunflower", x, kFarBed.y + 40, 190 + rng.Uniform(0, 40), {kYellow, kBrown});
  }
}

void Fountain(Pen& p) {
  // The foot stands 10 below the pond's centre, inside the water, and all heights are measured up
  // from it.
  const double x = kPondX, base = kPondY + 10;
  const Colour stone = C(kStone).Lighter(0.25);
  const Colour water = C(0xa9e4f2);
  // The two side jets come first, so the upper column hides the point where they start. They fall
  // to 110 on either side, which is still over the pond.
  p.MoveTo(x, base - 150)
      .CurveTo(x - 40, base - 200, x - 90, base - 150, x - 110, base - 40)
      .Stroke(water.WithAlpha(0.85), 8);
  p.MoveTo(x, base - 150)
      .CurveTo(x + 40, base - 200, x + 90, base - 150, x + 110, base - 40)
      .Stroke(water.WithAlpha(0.85), 8);
  p.Rect(x - 16, base - 120, 32, 120).Paint(stone);
  p.Ellipse(x, base - 120, 60, 16).Paint(stone);
  p.Ellipse(x, base - 124, 48, 9).Fill(water);
  p.Rect(x - 8, base - 168, 16, 48).Paint(stone);
  p.Circle(x, base - 172, 14).Paint(stone);
  p.MoveTo(x, base - 186).LineTo(x, base - 230).Stroke(water, 7);
  // Four patches of foam at 42 and 98 to either side of the column, the outer ones 4 lower. They
  // form one path, filled once after the loop.
  for (double dx : {-70.0, -30.0, 30.0, 70.0})
    p.Ellipse(x + dx * 1.4, base - 20 + std::abs(dx) * 0.1, 16, 5);
  p.Fill(kWhite.WithAlpha(0.7));
}

void Bench(Pen& p) { Prop(p.Context(), "bench", 210, 1600, 124, {kTeal, kCharcoal}); }

void Butterflies(Pen& p) {
  // Each row is a position, a size and the two colours handed to the prop.
  const struct {
    double x, y, size;
    std::uint32_t colour, accent;
  } flights[] = {{760, 1190, 64, kPink, kPurple},
                 {400, 960, 50, kYellow, kOrange},
                 {150, 1160, 46, kSky, kBlue},
                 {900, 1470, 56, kOrange, kRed}};
  for (const auto& f : flights)
    Prop(p.Context(), "butterfly", f.x, f.y, f.size, {f.colour, f.accent});
}

}  // namespace

// Keep the pond before the fountain, the arch before the roses and the beds before their flowers.
// The numbers with the butterflies, 700, 1120, 130, 130, frame the first of them, at 760, 1190.
AreaTheme FlowerGardenArea() {
  return {"flower_garden",
          Background,
          {{"lawn", Lawn, {0, 900, 1080, 1020}},
           {"path", Path},
           {"pond", Pond},
           {"greenhouse", Greenhouse},
           {"flowerbeds", Flowerbeds, {600, 1150, 440, 220}},
           {"arch", Arch},
           {"roses", Roses},
           {"tulips", Tulips},
           {"sunflowers", Sunflowers},
           {"fountain", Fountain},
           {"bench", Bench},
           {"butterflies", Butterflies, {700, 1120, 130, 130}}}};
}

}  // namespace artgen
