/*
 * Draws plants, a stump and a rock as vector shapes, and lists them in the table that PlantKinds
 * returns. The functions named in that table take a pen and an ObjectLook, which supplies a main
 * colour, an accent and a variant number. Calls such as MoveTo or Circle only gather a path;
 * Paint, Fill, Line or StrokeOutlined then draws it and leaves the pen ready for the next shape.
 * Later shapes cover earlier ones, so the calls run from back to front. Heights are negative y
 * values, with the ground at y = 0.
 */
#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

// The palette entries wrapped here are plain hex numbers, which the kind table can list as they
// are but drawing needs as Colour objects.
Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

// A pointed leaf growing upwards from the pen's origin.
void Leaf(Pen p, double width, double length) {
  // Only adds to the path, so the caller can gather several leaves and paint them in one go. The
  // width is the offset of the first control point, not the real half-width: the curve bulges to
  // about 0.6 of it, so 0.1 gives roughly 0.06 on each side.
  p.MoveTo(0, 0).CurveTo(width, -length * 0.3, width * 0.6, -length * 0.85, 0, -length);
  p.CurveTo(-width * 0.6, -length * 0.85, -width, -length * 0.3, 0, 0).Close();
}

void Stem(Pen& p, double top, const Colour& green) {
  // The top must be negative to grow upwards. The two control points lean to opposite sides by
  // 0.02, which gives a slight S-bend while the stem still ends at x = 0, under the flower.
  p.MoveTo(0, 0).CurveTo(0.02, top * 0.4, -0.02, top * 0.7, 0, top).StrokeOutlined(green, 0.045);
}

void Tulip(Pen& p, const ObjectLook& look) {
  const Colour green = C(kLeaf);
  Stem(p, -0.7, green);
  Leaf(p.Child(0, -0.05, 1, -28), 0.09, 0.42);
  Leaf(p.Child(0, -0.1, 1, 30), 0.08, 0.36);
  p.Paint(green);
  // Three tips at -0.9, -0.95 and -0.9 with notches at -0.8 form the rim. The cup reaches down to
  // -0.64, below the stem's end at -0.7, and so hides it.
  p.MoveTo(-0.17, -0.9).LineTo(-0.09, -0.8).LineTo(0, -0.95).LineTo(0.09, -0.8).LineTo(0.17, -0.9);
  p.CurveTo(0.2, -0.72, 0.12, -0.64, 0, -0.64).CurveTo(-0.12, -0.64, -0.2, -0.72, -0.17, -0.9);
  p.Close().Paint(look.main);
  Shine(p, -0.08, -0.78, 0.03, 0.06);
}

void Daisy(Pen& p, const ObjectLook& look) {
  const Colour green = C(kLeaf);
  Stem(p, -0.7, green);
  Leaf(p.Child(0, -0.2, 1, 40), 0.08, 0.3);
  p.Paint(green);
  // Variant 0 gives 9 petals 40 degrees apart and variant 1 gives 12 petals 30 degrees apart. The
  // 360.0 below keeps the division in floating point, so counts that don't divide 360 still close
  // the ring evenly.
  const int petals = 9 + look.variant * 3;
  for (int i = 0; i < petals; ++i)
    p.Child(0, -0.73, 1, i * 360.0 / petals).Ellipse(0, -0.15, 0.055, 0.12);
  p.Paint(look.main);
  // Petals start 0.03 from the centre, so this disc of radius 0.08 has to come after them to cover
  // their inner ends.
  p.Circle(0, -0.73, 0.08).Paint(look.accent);
}

void Sunflower(Pen& p, const ObjectLook& look) {
  const Colour green = C(kDeepLeaf);
  p.MoveTo(0, 0).LineTo(0, -0.7).StrokeOutlined(green, 0.06);
  Leaf(p.Child(0, -0.25, 1, -50), 0.1, 0.3);
  Leaf(p.Child(0, -0.4, 1, 50), 0.1, 0.3);
  p.Paint(green);
  for (int i = 0; i < 14; ++i) p.Child(0, -0.73, 1, i * 360.0 / 14).Ellipse(0, -0.17, 0.05, 0.1);
  p.Paint(look.main);
  p.Circle(0, -0.73, 0.12).Paint(look.accent);
  // Five seeds, 72 degrees apart and 0.06 from the centre, stay well inside the disc of radius
  // 0.12.
  for (int i = 0; i < 5; ++i) p.Child(0, -0.73, 1, i * 72).Circle(0, -0.06, 0.015);
  p.Fill(look.accent.Darker(0.4));
}

void PottedPlant(Pen& p, const ObjectLook& look) {
  const Colour green = C(kLeaf);
  // Seven leaves fan out from -66 to 66 degrees. Even ones are 0.5 long and odd ones 0.4, which
  // staggers the tips.
  for (int i = 0; i < 7; ++i) Leaf(p.Child(0, -0.42, 1, -66 + i * 22), 0.1, 0.5 - (i % 2) * 0.1);
  p.Paint(green);
  // The veins repeat the angles and origin of the leaves, so both loops must change together. They
  // stop at 0.3, short of even the 0.4 leaves.
  for (int i = 0; i < 7; ++i) p.Child(0, -0.42, 1, -66 + i * 22).MoveTo(0, -0.03).LineTo(0, -0.3);
  p.Line(green.Darker(0.3));
  // The pot comes after the leaves because they spring from y = -0.42, below its upper edge at
  // -0.46, and their bases must be hidden.
  p.Polygon({-0.26, -0.46, 0.26, -0.46, 0.2, 0, -0.2, 0}).Paint(look.main);
  p.RoundRect(-0.3, -0.5, 0.6, 0.1, 0.03).Paint(look.main.Darker(0.1));
  if (look.variant == 1) p.Rect(-0.23, -0.3, 0.46, 0.06).Fill(look.accent);
}

void Bush(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.62);
  p.Circle(-0.38, -0.3, 0.3).Circle(0, -0.5, 0.42).Circle(0.4, -0.32, 0.3);
  p.RoundRect(-0.62, -0.3, 1.24, 0.3, 0.12).Paint(look.main);
  Shine(p, -0.16, -0.72, 0.12, 0.06);
  if (look.variant > 0) {
    // Pairs of x and y, read as dots[2 * i] and dots[2 * i + 1]. The loop count of 6 must match
    // the 12 numbers, or it would read past the end.
    const double dots[] = {-0.4, -0.36, -0.1, -0.58, 0.22,  -0.66,
                           0.38, -0.3,  0.05, -0.26, -0.22, -0.14};
    for (int i = 0; i < 6; ++i)
      p.Circle(dots[2 * i], dots[2 * i + 1], look.variant == 1 ? 0.05 : 0.07);
    p.Paint(look.accent);
  }
}

void Crown(Pen& p) {
  // Leaves the four overlapping circles in the path; RoundTree picks the colour and paints them as
  // one mass.
  p.Circle(0, -0.72, 0.3)
      .Circle(-0.22, -0.56, 0.24)
      .Circle(0.22, -0.56, 0.24)
      .Circle(0, -0.5, 0.24);
}

void RoundTree(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.24);
  p.MoveTo(-0.07, 0).LineTo(-0.05, -0.45).LineTo(0.05, -0.45).LineTo(0.07, 0).Close();
  p.MoveTo(0, -0.3).LineTo(0.12, -0.44).LineTo(0.1, -0.48).LineTo(-0.01, -0.36).Close();
  p.Paint(C(kWood));
  // The crown reaches down to y = -0.26 and so covers the trunk's top at -0.45, which is why the
  // trunk is painted first.
  Crown(p);
  p.Paint(look.main);
  Shine(p, -0.12, -0.84, 0.09, 0.05);
  if (look.variant > 0) {
    // Six x and y pairs, as in Bush, but here variant 1 has the larger dots.
    const double dots[] = {-0.2,  -0.6, 0.1,   -0.8,  0.25, -0.55,
                           -0.05, -0.5, -0.15, -0.82, 0.15, -0.66};
    for (int i = 0; i < 6; ++i)
      p.Circle(dots[2 * i], dots[2 * i + 1], look.variant == 1 ? 0.045 : 0.035);
    p.Paint(look.accent);
  }
}

void PineTree(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.22);
  p.Rect(-0.06, -0.16, 0.12, 0.16).Paint(C(kDarkWood));
  // Each row holds the base y, half-width and height of a tier. The first runs from -0.14 up to
  // -0.56, past the next base at -0.38, so the tiers overlap and must be drawn from the bottom up.
  const double tiers[][3] = {{-0.14, 0.3, 0.42}, {-0.38, 0.25, 0.36}, {-0.6, 0.19, 0.36}};
  for (const auto& t : tiers) {
    p.Polygon({-t[1], t[0], t[1], t[0], 0, t[0] - t[2]}).Paint(look.main);
    if (look.variant == 1) {
      // The snow's lower corners sit on the tier's slanted edges because 0.42 and 0.58 add up to
      // 1: at 58% of the height, 42% of the half-width is left. Changing one means changing the
      // other. Drawing it inside the loop lets the next tier cover part of it.
      p.MoveTo(-t[1] * 0.42, t[0] - t[2] * 0.58)
          .LineTo(0, t[0] - t[2])
          .LineTo(t[1] * 0.42, t[0] - t[2] * 0.58)
          .CurveTo(t[1] * 0.2, t[0] - t[2] * 0.5, -t[1] * 0.2, t[0] - t[2] * 0.62, -t[1] * 0.42,
                   t[0] - t[2] * 0.58)
          .Close()
          .Fill(C(kSnow));
    }
  }
  if (look.variant == 2) {
    const double dots[] = {-0.12, -0.22, 0.14, -0.3, -0.08, -0.48, 0.1, -0.62, 0.0, -0.36};
    for (int i = 0; i < 5; ++i) p.Circle(dots[2 * i], dots[2 * i + 1], 0.035);
    p.Paint(look.accent);
    // The star is centred on the apex of the top tier, -0.6 - 0.36 = -0.96.
    p.Star(0, -0.96, 0.07, 0.035, 5, -90).Paint(C(kYellow));
  }
}

void PalmTree(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.25);
  for (int i = 0; i < 6; ++i) {
    // The squared term bends the trunk more the higher it gets: piece 5 sits at x = 0.1, y =
    // -0.55, tilted by 14 degrees. Pieces are 0.13 tall but only 0.11 apart, so no gaps open
    // between them.
    const double y = -i * 0.11, x = i * i * 0.004;
    p.Child(x, y, 1, 4 + i * 2).RoundRect(-0.055, -0.12, 0.11, 0.13, 0.03);
  }
  p.Paint(C(kWood));
  // The fronds' origin is typed in to match the top of the last trunk piece; it doesn't follow if
  // the trunk loop changes.
  const double tipX = 0.14, tipY = -0.66;
  const double angles[] = {-115, -70, -25, 25, 70, 115};
  for (double a : angles) Leaf(p.Child(tipX, tipY, 1, a), 0.09, 0.34);
  p.Paint(look.main);
  p.Circle(tipX - 0.05, tipY + 0.04, 0.05).Circle(tipX + 0.05, tipY + 0.05, 0.05).Paint(C(kBrown));
}

void Mushroom(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.2);
  p.MoveTo(-0.13, 0).CurveTo(-0.14, -0.2, -0.11, -0.4, -0.1, -0.5).LineTo(0.1, -0.5);
  p.CurveTo(0.11, -0.4, 0.14, -0.2, 0.13, 0).Close().Paint(C(kCream));
  // The cap's underside hangs below the stalk's top at -0.5, so painting it second hides the join.
  p.MoveTo(-0.34, -0.48).CurveTo(-0.36, -1.02, 0.36, -1.02, 0.34, -0.48);
  p.CurveTo(0.2, -0.43, -0.2, -0.43, -0.34, -0.48).Close().Paint(look.main);
  if (look.variant == 0) {
    p.Circle(-0.15, -0.7, 0.06)
        .Circle(0.1, -0.82, 0.05)
        .Circle(0.2, -0.6, 0.045)
        .Circle(-0.02, -0.6, 0.035);
    p.Fill(C(kSnow));
  }
  Shine(p, -0.16, -0.84, 0.06, 0.035);
  Eye(p, -0.05, -0.3, 0.025);
  Eye(p, 0.05, -0.3, 0.025);
}

void Cactus(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.12, -0.9, 0.24, 0.78, 0.12);
  p.MoveTo(-0.12, -0.45).LineTo(-0.28, -0.45).LineTo(-0.28, -0.66);
  p.MoveTo(0.12, -0.55).LineTo(0.26, -0.55).LineTo(0.26, -0.74);
  p.Paint(look.main);
  p.MoveTo(-0.12, -0.45).LineTo(-0.26, -0.45).LineTo(-0.26, -0.66);
  p.MoveTo(0.12, -0.55).LineTo(0.26, -0.55).LineTo(0.26, -0.74);
  p.StrokeOutlined(look.main, 0.1);
  p.MoveTo(0, -0.82).LineTo(0, -0.2).Line(look.main.Darker(0.25));
  // The body ends at y = -0.12, inside the pot's height, so the pot is painted over it.
  p.Polygon({-0.2, -0.2, 0.2, -0.2, 0.15, 0, -0.15, 0}).Paint(C(kCoral));
  p.Star(0, -0.92, 0.08, 0.04, 5, -90).Paint(look.accent);
}

void Stump(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.45);
  p.MoveTo(-0.36, -0.52).LineTo(-0.36, -0.1).CurveTo(-0.4, -0.04, -0.44, 0, -0.46, 0);
  p.LineTo(0.46, 0).CurveTo(0.42, -0.02, 0.36, -0.06, 0.36, -0.1).LineTo(0.36, -0.52).Close();
  p.Paint(look.main);
  // The cut face has the same half-width as the trunk, 0.36, and is centred on its top edge, so
  // the two sides meet.
  p.Ellipse(0, -0.52, 0.36, 0.14).Paint(C(kSand));
  p.Ellipse(0, -0.52, 0.22, 0.08).Ellipse(0, -0.52, 0.1, 0.035).Line(C(kWood));
  p.MoveTo(-0.18, -0.38).LineTo(-0.18, -0.14).MoveTo(0.12, -0.34).LineTo(0.12, -0.08);
  p.Line(look.main.Darker(0.3));
}

void Rock(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.6);
  p.MoveTo(-0.62, 0).CurveTo(-0.66, -0.4, -0.4, -0.7, -0.05, -0.72);
  p.CurveTo(0.35, -0.74, 0.62, -0.5, 0.64, 0).Close().Paint(look.main);
  Shine(p, -0.22, -0.5, 0.14, 0.07);
  p.MoveTo(0.2, -0.45).CurveTo(0.3, -0.35, 0.32, -0.25, 0.3, -0.15).Line(look.main.Darker(0.3));
}

void Reeds(Pen& p, const ObjectLook& look) {
  const double xs[] = {-0.14, 0, 0.13};
  const double tops[] = {-0.75, -0.95, -0.68};
  for (int i = 0; i < 3; ++i) {
    // Each stem stops 0.2 below its top value while the seed head added later is 0.22 tall, so the
    // head overlaps the stem by 0.02.
    p.MoveTo(xs[i] * 0.5, 0).LineTo(xs[i], tops[i] + 0.2).StrokeOutlined(C(kDeepLeaf), 0.03);
  }
  Leaf(p.Child(-0.04, 0, 1, -22), 0.05, 0.6);
  Leaf(p.Child(0.04, 0, 1, 25), 0.05, 0.5);
  p.Paint(look.main);
  for (int i = 0; i < 3; ++i) p.RoundRect(xs[i] - 0.045, tops[i], 0.09, 0.22, 0.045);
  p.Paint(look.accent);
}

void LilyPad(Pen& p, const ObjectLook& look) {
  // The arc sweeps 330 degrees, from -75 to 255, and leaves a 30 degree notch at the top of the
  // pad.
  p.MoveTo(0, -0.34).LineTo(0.08, -0.62).Arc(0, -0.34, 0.3 / 0.45 * 0.45, -75, 255).Close();
  p.Paint(look.main);
  p.MoveTo(0, -0.34)
      .LineTo(-0.3, -0.3)
      .MoveTo(0, -0.34)
      .LineTo(0.28, -0.2)
      .Line(look.main.Darker(0.3));
  if (look.variant == 1) {
    for (int i = 0; i < 6; ++i) Leaf(p.Child(0.05, -0.42, 1, -75 + i * 30), 0.07, 0.26);
    p.Paint(look.accent);
    p.Circle(0.05, -0.45, 0.05).Paint(C(kYellow));
  }
}

}  // namespace

// The drawing functions are private to this file and are reached through the pointers stored here,
// so a new plant needs its own row. The number before each function matches the variants its code
// tells apart: 3 for Bush, which tests 0, 1 and higher, and 1 for Tulip, which ignores the
// variant. Rows that stop at the function leave the last two fields to ObjectKind's defaults.
std::vector<ObjectKind> PlantKinds() {
  return {
      {"tulip", 0.45, false, {kRed, kPink, kYellow, kOrange, kPurple, kRose}, {kLeaf}, 1, Tulip},
      {"daisy", 0.55, false, {kSnow, kButter, kRose, kLavender}, {kYellow, kOrange}, 2, Daisy},
      {"sunflower", 0.6, false, {kYellow, kOrange}, {kBrown}, 1, Sunflower, false, 1.25},
      {"potted plant",
       0.65,
       false,
       {kCoral, kSky, kButter, kLavender, kTeal},
       {kSnow, kYellow},
       2,
       PottedPlant,
       false,
       0.85},
      {"bush",
       1.3,
       false,
       {kLeaf, kDeepLeaf, kSage, kGreen},
       {kRed, kPink, kSnow, kYellow},
       3,
       Bush},
      {"tree",
       0.75,
       false,
       {kLeaf, kGreen, kSage, kDeepLeaf, kRose},
       {kRed, kPink, kOrange, kYellow},
       3,
       RoundTree},
      {"pine tree",
       0.62,
       false,
       {kDeepLeaf, kGreen, kTeal},
       {kRed, kYellow, kBlue, kPink},
       3,
       PineTree},
      {"palm tree", 0.95, true, {kLeaf, kGreen, kDeepLeaf}, {kBrown}, 1, PalmTree},
      {"mushroom",
       0.7,
       false,
       {kRed, kBrown, kOrange, kPink, kPurple},
       {kSnow},
       2,
       Mushroom,
       false,
       0.7},
      {"cactus", 0.6, true, {kGreen, kLeaf, kTeal}, {kPink, kYellow, kRed}, 1, Cactus, false, 0.9},
      {"stump", 0.95, false, {kWood, kBrown, kDarkWood}, {kSand}, 1, Stump, false, 0.8},
      {"rock", 1.3, true, {kStone, 0x9fa5b3, 0xc9b9a6}, {kStone}, 1, Rock, false, 0.8},
      {"reeds", 0.4, false, {kLeaf, kGreen}, {kBrown, kDarkWood}, 1, Reeds, false, 1.1},
      {"lily pad",
       0.7,
       true,
       {kLeaf, kGreen, kDeepLeaf},
       {kRose, kSnow, kPink},
       2,
       LilyPad,
       false,
       0.7},
  };
}

}  // namespace art

}  // namespace levelgen
