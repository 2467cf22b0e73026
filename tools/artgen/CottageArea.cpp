/*
 * Describes the cottage scene as a background plus an ordered list of named layers, each painted
 * by its own function in shared scene coordinates. The constants for walls, door and fence tie the
 * layers together, so moving one shifts the parts measured from it, while other positions are
 * plain numbers that must be moved by hand. A layer that overlaps another comes later in the list.
 * Layers with random detail seed their own generator, so a change in one does not reshuffle the
 * others.
 */
#include "tools/artgen/AreaTheme.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Props.h"
#include "tools/artgen/SceneKit.h"

// A cosy cottage on a green hill, built from a bare plot.
namespace artgen {
namespace {

using namespace palette;
using scene::C;

// The lawn starts 25 higher than the bare plot, so the plot's upper edge lies within the area the
// lawn covers.
constexpr double kPlotTop = 975;
constexpr double kLawnTop = 950;
constexpr double kWallLeft = 300, kWallRight = 780, kWallTop = 900, kWallBottom = 1270;
constexpr double kDoorX = 486, kDoorW = 108;
constexpr double kFenceY = 1660;

void Background(Pen& p) {
  cairo_t* cr = p.Context();
  Random rng(101);
  // The sky runs 20 past the plot's top, because the plot's edge is a curve that dips below that
  // height and would otherwise show a gap.
  scene::FillGradient(cr, 0, 0, scene::kWidth, kPlotTop + 20, C(0x8fcdea), C(0xfdf0d6));
  Prop(cr, "sun", 850, 420, 170, {kYellow, kOrange});
  Prop(cr, "cloud", 200, 330, 90, {kSnow, kSnow});
  Prop(cr, "cloud", 620, 230, 70, {kSnow, kSnow});
  Prop(cr, "cloud", 990, 600, 56, {kSnow, kSnow});
  scene::Hills(cr, rng, 850, 46, C(kSage).Lighter(0.35), kPlotTop + 40);
  // The trees come between the two ranges of hills, so the nearer, darker range can overlap them.
  for (double x : {50.0, 130.0, 930.0, 1020.0}) Prop(cr, "tree", x, 900, 110, {kDeepLeaf, kRed, 0});
  scene::Hills(cr, rng, 930, 26, C(kSage).Lighter(0.15), kPlotTop + 40);
  // The outline runs 10 beyond the picture at the sides and the bottom, so only the curved top
  // edge is visible.
  const Shape plot = [](Pen& q) {
    q.MoveTo(-10, scene::kHeight + 10).LineTo(-10, kPlotTop);
    q.CurveTo(300, kPlotTop - 14, 760, kPlotTop + 12, scene::kWidth + 10, kPlotTop - 6);
    q.LineTo(scene::kWidth + 10, scene::kHeight + 10).Close();
  };
  scene::FlatShape(p, plot, C(0xdcbf92), C(0xc39a6b), kPlotTop, scene::kHeight);
  scene::Speckles(cr, rng, 160, 0, scene::kWidth, kPlotTop + 30, scene::kHeight, 3, 9,
                  C(0xa47d55).WithAlpha(0.5));
  // Stakes and a string mark out where the cottage will stand.
  for (double x : {kWallLeft, kWallRight}) {
    p.RoundRect(x - 6, kWallBottom - 70, 12, 80, 4).Paint(C(kWood));
  }
  p.MoveTo(kWallLeft, kWallBottom - 60)
      .LineTo(kWallRight, kWallBottom - 60)
      .Stroke(C(kRed).WithAlpha(0.8), 3);
}

void Ground(Pen& p) {
  Random rng(102);
  scene::GroundSheet(p, rng, kLawnTop, C(kLeaf), C(kSage).Mix(C(kLeaf), 0.3));
  scene::GrassTufts(p.Context(), rng, 90, 0, scene::kWidth, kLawnTop + 40, scene::kHeight - 20,
                    C(kDeepLeaf).WithAlpha(0.55));
  scene::Speckles(p.Context(), rng, 40, 0, scene::kWidth, kLawnTop + 60, scene::kHeight, 6, 12,
                  C(kLeaf).Lighter(0.3).WithAlpha(0.6));
}

void Path(Pen& p) {
  Random rng(103);
  // Starts at the middle of the door, 486 + 108 / 2 = 540, and 6 above the foot of the wall, so
  // the walls layer covers the joint. It ends 40 below the picture to leave no visible end.
  scene::StonePath(p, rng, kDoorX + kDoorW / 2, kWallBottom - 6, 110, 560, scene::kHeight + 40, 340,
                   C(kStone).Lighter(0.2));
}

void Walls(Pen& p) {
  scene::Wall(p, kWallLeft, kWallTop, kWallRight - kWallLeft, kWallBottom - kWallTop, C(kCream));
  // Timber beams give the cottage its half-timbered face.
  const Colour beam = C(kDarkWood).Lighter(0.15);
  p.Rect(kWallLeft, kWallTop + 70, kWallRight - kWallLeft, 14).Paint(beam);
  // The right post is set in by its own width, 780 - 18 = 762, so both posts lie flush inside the
  // wall. They stop 22 above its foot.
  for (double x : {kWallLeft, kWallRight - 18})
    p.Rect(x, kWallTop, 18, kWallBottom - kWallTop - 22).Paint(beam);
}

void Roof(Pen& p) {
  const Colour brick = C(kCoral).Mix(C(kRed), 0.2);
  // The chimney and its cap come before the gable, so the roof lies over them where they meet.
  p.Rect(680, 650, 62, 140).Paint(brick.Darker(0.1));
  p.RoundRect(672, 640, 78, 22, 6).Paint(brick.Darker(0.25));
  // The eaves reach 44 past each wall and 36 below the wall's top, which hides the upper edge of
  // the walls.
  scene::GableRoof(p, kWallLeft - 44, kWallRight + 44, kWallTop + 36, 620,
                   C(kRed).Mix(C(kCoral), 0.45));
}

void Door(Pen& p) {
  // The top is 1270 - 176 = 1094, which puts the door's foot on the wall's foot. The lintel ends
  // at 1088, 6 above the door, and sticks out 18 on each side.
  scene::Door(p, kDoorX, kWallBottom - 176, kDoorW, 176, C(kTeal));
  p.RoundRect(kDoorX - 18, kWallBottom - 198, kDoorW + 36, 16, 6).Paint(C(kDarkWood));
}

void Windows(Pen& p) {
  const Colour frame = C(kSnow);
  const Colour shutters = C(kSky).Mix(C(kBlue), 0.3);
  // The two windows span 360 to 450 and 630 to 720, evenly placed about the door's centre at 540.
  scene::Window(p, 360, 1020, 90, 100, frame, false, shutters);
  scene::Window(p, 630, 1020, 90, 100, frame, false, shutters);
  // The round window sits in the gable, so this layer has to follow the roof. Its bars run the
  // full width of the glass, 540 and 800 plus or minus 34.
  p.Circle(540, 800, 46).Paint(frame);
  p.Circle(540, 800, 34).PaintGradient(C(kSky).Lighter(0.3), C(kSky), 766, 834);
  p.MoveTo(540, 766).LineTo(540, 834).MoveTo(506, 800).LineTo(574, 800).StrokeOutlined(frame, 6);
}

void Garden(Pen& p) {
  cairo_t* cr = p.Context();
  // Bushes stand 168 to either side of the door's centre. The patch drawn after them starts at
  // -20, so its left end is cut off by the picture's edge.
  Prop(cr, "tree", 130, 1190, 330, {kLeaf, kRed, 1});
  Prop(cr, "tree", 960, 1150, 300, {kGreen, kRed, 0});
  Prop(cr, "bush", 372, 1296, 92, {kDeepLeaf, kPink, 1});
  Prop(cr, "bush", 708, 1296, 92, {kLeaf, kRed, 2});
  // A little vegetable patch beside the house.
  p.RoundRect(-20, 1296, 250, 66, 30).Paint(C(kBrown));
  for (double x : {34.0, 110.0, 184.0}) Prop(cr, "pumpkin", x, 1336, 48, {kOrange, kLeaf});
}

void Fence(Pen& p) {
  // The runs leave 408 to 700 open for the path; Flowers skips almost the same range, so change
  // them together.
  scene::PicketFence(p, -20, 408, kFenceY, 116, C(kSnow));
  scene::PicketFence(p, 700, 1100, kFenceY, 116, C(kSnow));
}

void Lamp(Pen& p) { Prop(p.Context(), "street lamp", 880, 1430, 340, {kCharcoal, kYellow}); }

void Bench(Pen& p) { Prop(p.Context(), "bench", 200, 1470, 112, {kWood, kCharcoal}); }

void Flowers(Pen& p) {
  cairo_t* cr = p.Context();
  Random rng(104);
  // The order matters: tulips draw from the whole table, daisies start at index 2 and so skip red
  // and pink, and the flowers by the house stop before snow at index 5.
  const std::uint32_t colours[] = {kRed, kPink, kYellow, kPurple, kOrange, kSnow};
  for (double x = 20; x < 1080; x += 44) {
    if (x > 410 && x < 700) continue;
    // Puts the row between 1692 and 1714, in front of the fence at 1660.
    const double y = kFenceY + 40 + rng.Uniform(-8, 14);
    if (rng.Chance(0.5)) {
      Prop(cr, "tulip", x, y, 70 + rng.Uniform(0, 20), {colours[rng.Int(0, 5)], kLeaf});
    } else {
      Prop(cr, "daisy", x, y, 62 + rng.Uniform(0, 16),
           {colours[rng.Int(2, 5)], kYellow, rng.Int(0, 1)});
    }
  }
  // A few blooms along the foot of the house, with a wider gap between 436 and 656 where the path
  // leaves the door.
  for (double x : {300.0, 436.0, 656.0, 786.0}) {
    scene::Flower(p, x, 1330, 14, C(colours[rng.Int(0, 4)]), C(kYellow));
  }
}

// Placed over the bench, which stands at 200, 1470, so the cat has to stay after it in the list.
void Cat(Pen& p) { Prop(p.Context(), "cat", 228, 1414, 92, {kOrange, kCream, 1}); }

}  // namespace

// Order carries meaning here: walls before roof, door and windows, fence before flowers, bench
// before cat. The numbers given with some layers frame part of them: 330, 990, 150, 150 surrounds
// the left window at 360, 1020.
AreaTheme CottageArea() {
  return {"cottage",
          Background,
          {{"ground", Ground, {0, 940, 1080, 1080}},
           {"path", Path},
           {"walls", Walls},
           {"roof", Roof},
           {"door", Door},
           {"windows", Windows, {330, 990, 150, 150}},
           {"garden", Garden, {-20, 840, 470, 470}},
           {"fence", Fence, {0, 1500, 420, 420}},
           {"lamp", Lamp},
           {"bench", Bench},
           {"flowers", Flowers, {0, 1560, 400, 240}},
           {"cat", Cat}}};
}

}  // namespace artgen
