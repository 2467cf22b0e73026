/*
 * Paints a snowy evening scene from fixed coordinates: a background and twelve separate layers,
 * handed over as plain functions in one AreaTheme. The layers keep no state between them; walls,
 * roof, door, porch, path and lights take their places from the constants at the top. Windows,
 * chimney, firewood and props carry their own numbers, so they stay put when the lodge moves and
 * must be shifted by hand. Scattered details come from generators seeded with a constant in each
 * function.
 */
#include <cmath>

#include "tools/artgen/AreaTheme.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Props.h"
#include "tools/artgen/SceneKit.h"

// A log lodge on a winter evening, raised on frozen ground.
namespace artgen {
namespace {

using namespace palette;
using scene::C;

constexpr double kGroundTop = 985;
// Lies 25 above the bare ground's top, so the snow begins higher than that edge.
constexpr double kSnowTop = 960;
constexpr double kWallLeft = 290, kWallRight = 790, kWallTop = 940, kWallBottom = 1290;
constexpr double kEave = 965, kRidge = 650;
constexpr double kDoorX = 486, kDoorW = 108, kDoorH = 180;

const Colour kLog = Colour::Hex(kWood).Mix(Colour::Hex(kBrown), 0.4);

void Background(Pen& p) {
  cairo_t* cr = p.Context();
  Random rng(401);
  scene::FillGradient(cr, 0, 0, scene::kWidth, kGroundTop + 20, C(0x6172b8), C(0xf7cfc9));
  scene::Speckles(cr, rng, 70, 0, scene::kWidth, 20, 640, 1.5, 3.5, kWhite.WithAlpha(0.85));
  Prop(cr, "moon", 860, 420, 130, {kButter, kOrange});
  // Snowy peaks far off, then a dark line of pines.
  for (const Point& peak : {Point{180, 600}, Point{520, 540}, Point{900, 620}}) {
    const double half = 330;
    p.Polygon({peak.x - half, kGroundTop, peak.x, peak.y, peak.x + half, kGroundTop})
        .Fill(C(0x9c9fd0));
    // The cap's outer corners sit 30% of the way down both slopes, so they fall exactly on the
    // mountain's edges. For the peak at (520, 540) that is (421, 673.5) and (619, 673.5); the last
    // two points make the rim jagged.
    p.Polygon({peak.x - half * 0.3, peak.y + (kGroundTop - peak.y) * 0.3, peak.x, peak.y,
               peak.x + half * 0.3, peak.y + (kGroundTop - peak.y) * 0.3, peak.x + half * 0.12,
               peak.y + (kGroundTop - peak.y) * 0.24, peak.x - half * 0.05,
               peak.y + (kGroundTop - peak.y) * 0.34})
        .Fill(C(kSnow).WithAlpha(0.9));
  }
  scene::Hills(cr, rng, 900, 24, C(0xb7b5dd), kGroundTop + 40);
  // Trees are 60 wide but 58 apart, so their feet overlap without a gap; the sine keeps heights
  // between 70 and 150.
  for (double x = 20; x < 1100; x += 58) {
    const double h = 110 + 40 * std::sin(x * 0.7);
    p.Polygon({x - 30, 960, x, 960 - h, x + 30, 960}).Fill(C(0x4d7a86));
  }
  const Shape ground = [](Pen& q) {
    q.MoveTo(-10, scene::kHeight + 10).LineTo(-10, kGroundTop);
    q.CurveTo(300, kGroundTop + 10, 800, kGroundTop - 10, scene::kWidth + 10, kGroundTop + 4);
    q.LineTo(scene::kWidth + 10, scene::kHeight + 10).Close();
  };
  scene::FlatShape(p, ground, C(0xa7a9bd), C(0x858aa0), kGroundTop, scene::kHeight);
  scene::Speckles(cr, rng, 120, 0, scene::kWidth, kGroundTop + 30, scene::kHeight, 3, 9,
                  C(0x6c7088).WithAlpha(0.45));
}

void Snow(Pen& p) {
  Random rng(402);
  scene::GroundSheet(p, rng, kSnowTop, C(0xdfe9f6), C(kSnow));
  // Soft drifts catch the evening light.
  for (int i = 0; i < 14; ++i) {
    // Drifts grow with y to look nearer: 144 by 26.8 at y = 1080, 184 by 34.8 at 1880.
    const double x = rng.Uniform(0, scene::kWidth), y = rng.Uniform(1080, 1880);
    p.Ellipse(x, y, 90 + y * 0.05, 16 + y * 0.01).Fill(kWhite.WithAlpha(0.7));
    p.Ellipse(x + 20, y + 14, 80 + y * 0.04, 6).Fill(C(0xc3d3ec).WithAlpha(0.5));
  }
}

void Path(Pen& p) {
  Random rng(403);
  scene::StonePath(p, rng, kDoorX + kDoorW / 2, kWallBottom + 20, 120, 600, scene::kHeight + 40,
                   360, C(0xb4c0d4));
}

// Stacks ten logs 36 apart, starting at 940 and ending at 1264. The loop stops 22 short of the
// wall's foot, the height of the stone course painted last.
void Walls(Pen& p) {
  // Round logs, each with its cut end showing at the corners.
  for (double y = kWallTop; y < kWallBottom - 22; y += 36) {
    p.RoundRect(kWallLeft, y, kWallRight - kWallLeft, 36, 18)
        .PaintGradient(kLog.Lighter(0.15), kLog.Darker(0.1), y, y + 36);
    for (double x : {kWallLeft + 4, kWallRight - 4}) {
      p.Circle(x, y + 18, 15).Paint(C(kSand));
      p.Circle(x, y + 18, 8).Line(C(kWood));
    }
  }
  p.Rect(kWallLeft + 10, kWallBottom - 22, kWallRight - kWallLeft - 20, 22).Paint(C(kStone));
}

void Roof(Pen& p) {
  scene::GableRoof(p, kWallLeft - 50, kWallRight + 50, kEave, kRidge, C(0xb8545c));
  const double mid = (kWallLeft + kWallRight) / 2, left = kWallLeft - 50;
  // Snow lies thick over the ridge, drips at its lower edge and rims both slopes.
  const auto slope = [=](double t, int side) -> Point {
    // t runs from 0 at the ridge to 1 at the eave, and side is -1 for left, 1 for right:
    // slope(0.42, 1) gives (666, 782.3).
    return {mid + side * (mid - left) * t, kRidge + (kEave - kRidge) * t};
  };
  const double reach = 0.42;
  const Shape cap = [=](Pen& q) {
    const Point l = slope(reach, -1), r = slope(reach, 1);
    q.MoveTo(l.x - 6, l.y + 4).LineTo(mid, kRidge - 18).LineTo(r.x + 6, r.y + 4);
    // Steps back from right to left in sixths of the cap's width, 252 / 6 = 42. Each curve ends
    // half a step, 21, to the left of its x and the next one starts there, so the drips join up.
    for (int i = 6; i >= 0; --i) {
      const double x = l.x + (r.x - l.x) * i / 6.0, y = l.y + 6;
      q.CurveTo(x + 18, y + 26, x - 6, y + 34, x - (r.x - l.x) / 12, y + 8);
    }
    q.Close();
  };
  cap(p);
  p.Paint(C(kSnow));
  for (int side : {-1, 1}) {
    const Point top = slope(reach, side), bottom = slope(1.0, side);
    p.MoveTo(top.x, top.y + 2)
        .LineTo(bottom.x + side * 10, bottom.y - 2)
        .StrokeOutlined(C(kSnow), 10);
  }
}

void Chimney(Pen& p) {
  const Colour stone = C(kStone).Darker(0.05);
  p.Rect(650, 700, 76, 130).Paint(stone);
  for (double y = 720; y < 830; y += 26) p.MoveTo(650, y).LineTo(726, y);
  p.Line(stone.Darker(0.3));
  p.RoundRect(640, 688, 96, 24, 8).Paint(stone.Darker(0.1));
  p.RoundRect(636, 680, 104, 18, 9).Paint(C(kSnow));
  // The puffs widen as they rise, with radii of about 26, 32 and 37. They gather in one path
  // painted once, so the translucent white does not build up where they overlap.
  for (const Point& puff : {Point{700, 646}, Point{722, 600}, Point{758, 560}})
    p.Circle(puff.x, puff.y, 20 + (700 - puff.y) * 0.12);
  p.Paint(kWhite.WithAlpha(0.85));
}

void Door(Pen& p) {
  scene::Door(p, kDoorX, kWallBottom - kDoorH, kDoorW, kDoorH, C(kRed).Mix(C(kCoral), 0.2));
}

void Windows(Pen& p) {
  for (double x : {345.0, 645.0}) {
    scene::Window(p, x, 1060, 96, 104, C(kDarkWood), true, {0, 0, 0, 0});
    p.RoundRect(x - 16, 1164, 128, 14, 7).Paint(C(kSnow));
  }
  p.Circle(540, 840, 44).Paint(C(kDarkWood));
  p.Circle(540, 840, 32).PaintGradient(C(kButter), C(kYellow), 808, 872);
}

void Porch(Pen& p) {
  // With the door at 486 this gives 430, 650 and 1070, a porch centred on the door.
  const double left = kDoorX - 56, right = kDoorX + kDoorW + 56, top = kWallBottom - kDoorH - 40;
  for (double x : {left + 10, right - 10})
    p.Rect(x - 8, top + 20, 16, kWallBottom - top - 10).Paint(C(kDarkWood));
  p.Polygon({left - 20, top + 30, (left + right) / 2, top - 34, right + 20, top + 30})
      .Paint(C(0xb8545c).Darker(0.1));
  p.MoveTo(left - 24, top + 32)
      .LineTo((left + right) / 2, top - 40)
      .LineTo(right + 24, top + 32)
      .StrokeOutlined(C(kSnow), 12);
  // The boards come after the posts and hide their feet, which reach 10 below the wall's foot.
  p.RoundRect(left - 10, kWallBottom - 4, right - left + 20, 18, 5)
      .RoundRect(left, kWallBottom + 12, right - left, 18, 5);
  p.Paint(C(kWood));
}

void Firewood(Pen& p) {
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 4 - row % 2; ++i) {
      // Odd rows hold three logs instead of four and shift by 17, half the 34 between centres, so
      // logs sit over the gaps of the row below.
      const double x = 170 + i * 34 + (row % 2) * 17, y = 1276 - row * 30;
      p.Circle(x, y, 17).Paint(C(kWood));
      p.Circle(x, y, 8).Line(C(kDarkWood));
    }
  }
  p.Ellipse(218, 1162, 78, 12).Paint(C(kSnow));
}

void Sled(Pen& p) {
  Prop(p.Context(), "sled", 830, 1540, 130, {kRed, kCharcoal, 0, true});
  Prop(p.Context(), "gift", 810, 1498, 70, {kTeal, kYellow});
}

void Snowman(Pen& p) { Prop(p.Context(), "snowman", 190, 1580, 250, {kRed, kCharcoal}); }

void Lights(Pen& p) {
  const double mid = (kWallLeft + kWallRight) / 2;
  // Both roof strings end at the same point, (540, 664), just under the ridge, so a change to it
  // belongs in both calls.
  scene::StringLights(p, {kWallLeft - 40, kEave + 12}, {mid, kRidge + 14}, 24, 6);
  scene::StringLights(p, {mid, kRidge + 14}, {kWallRight + 40, kEave + 12}, 24, 6);
  scene::StringLights(p, {kDoorX - 60, kWallBottom - kDoorH - 10},
                      {kDoorX + kDoorW + 60, kWallBottom - kDoorH - 10}, 30, 4);
}

}  // namespace

AreaTheme WinterLodgeArea() {
  return {"winter_lodge",
          Background,
          {{"snow", Snow, {0, 950, 1080, 970}},
           {"path", Path},
           {"walls", Walls},
           {"roof", Roof},
           {"chimney", Chimney},
           {"door", Door},
           {"windows", Windows, {320, 1030, 150, 150}},
           {"porch", Porch},
           {"firewood", Firewood},
           {"sled", Sled},
           {"snowman", Snowman},
           {"lights", Lights, {220, 620, 380, 380}}}};
}

}  // namespace artgen
