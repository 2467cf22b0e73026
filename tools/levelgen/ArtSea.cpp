/*
 * Draws sea animals, water plants and seabed or ship objects as vector shapes, and returns them as
 * a table from SeaKinds. A drawing gathers a path on the pen, and Paint, Fill, Line or
 * StrokeOutlined draws it and starts afresh. Tails, limbs and stalks tend to come first so that
 * the body painted next hides where they join, with faces and markings on top. ClipBegin also uses
 * up the path, and limits drawing to that outline until ClipEnd. Up is negative y, and swimmers
 * such as the fish and whale face right, towards positive x.
 */
#include <cmath>

#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

// Needed for palette entries that are bare hex numbers; kWhite is used without it because it is
// already a colour object with methods of its own.
Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

void Fish(Pen& p, const ObjectLook& look) {
  const bool longBody = look.variant == 2;
  // The later measurements build on rx and ry so that fins, eye and mouth follow the body: the eye
  // sits at rx * 0.55, about 0.2 on the short fish and 0.24 on the long one.
  const double rx = longBody ? 0.44 : 0.36, ry = longBody ? 0.22 : 0.3;
  // The tail's front point lies 0.06 inside the body's left end, and the back fin's base 0.04
  // below its top, so the body must be painted after both.
  p.Polygon({-rx + 0.06, -0.5, -0.7, -0.76, -0.64, -0.5, -0.7, -0.24}).Paint(look.accent);
  p.MoveTo(-0.14, -0.5 - ry + 0.04)
      .CurveTo(-0.06, -0.5 - ry - 0.14, 0.12, -0.5 - ry - 0.1, 0.16, -0.5 - ry + 0.04);
  p.Close().Paint(look.accent);
  p.Ellipse(0, -0.5, rx, ry).Paint(look.main);
  if (look.variant == 1) {
    // Painting used up the body's path, so the same ellipse is added again as the clip. Without it
    // the stripes, which run from y = -1 to 0, would stick out above and below the fish. ClipEnd
    // has to come before the eye and fins so they aren't cut off.
    p.Ellipse(0, -0.5, rx, ry).ClipBegin();
    p.Rect(-0.14, -1, 0.1, 1).Rect(0.14, -1, 0.08, 1).Fill(C(kSnow));
    p.ClipEnd();
  } else if (longBody) {
    p.Circle(-0.18, -0.52, 0.04).Circle(-0.02, -0.6, 0.035).Circle(0.04, -0.42, 0.04);
    p.Fill(look.accent);
  }
  Shine(p, 0.05, -0.5 - ry * 0.6, rx * 0.35, 0.04);
  Eye(p, rx * 0.55, -0.54, 0.045);
  p.Arc(rx * 0.78, -0.44, 0.05, 100, 190).Line(kInk);
  p.Child(-0.02, -0.46, 1, 20).Ellipse(0, 0, 0.09, 0.05).Paint(look.accent);
}

void Pufferfish(Pen& p, const ObjectLook& look) {
  p.Polygon({-0.3, -0.5, -0.52, -0.66, -0.48, -0.34}).Paint(look.accent);
  // Spikes run from 0.3 to 0.42 from the body's centre. The body has a radius of 0.33 and is
  // painted afterwards, which hides their bases and leaves 0.09 showing.
  for (int i = 0; i < 14; ++i)
    p.Child(0.02, -0.5, 1, i * 360.0 / 14).Polygon({-0.05, -0.3, 0, -0.42, 0.05, -0.3});
  p.Paint(look.main.Darker(0.15));
  p.Circle(0.02, -0.5, 0.33).Paint(look.main);
  p.Ellipse(0.04, -0.36, 0.2, 0.12).Fill(kWhite.WithAlpha(0.45));
  // The remainder i % 2 shifts every second spot down by 0.05, so the row zigzags between -0.66
  // and -0.61.
  for (int i = 0; i < 5; ++i) p.Circle(-0.16 + i * 0.08, -0.66 + (i % 2) * 0.05, 0.025);
  p.Fill(look.accent);
  Eye(p, 0.18, -0.56, 0.05);
  p.Circle(0.35, -0.46, 0.04).Paint(C(kCoral));
  p.Child(0.02, -0.46, 1, 25).Ellipse(0, 0, 0.08, 0.05).Paint(look.accent);
}

void Jellyfish(Pen& p, const ObjectLook& look) {
  for (int i = 0; i < 4; ++i) {
    const double x = -0.18 + i * 0.12;
    p.MoveTo(x, -0.5).CurveTo(x + 0.08, -0.36, x - 0.08, -0.2, x + 0.02, -0.04);
  }
  p.StrokeOutlined(look.accent, 0.04);
  p.MoveTo(-0.34, -0.52).CurveTo(-0.36, -1.02, 0.36, -1.02, 0.34, -0.52);
  // Continues the bell's outline from right to left in four scallops of 0.17. As 0.34 - 4 * 0.17 =
  // -0.34, the last one ends where the outline began; a new count or step must keep that sum.
  for (int i = 0; i < 4; ++i) {
    const double x0 = 0.34 - i * 0.17;
    p.CurveTo(x0 - 0.04, -0.44, x0 - 0.13, -0.44, x0 - 0.17, -0.52);
  }
  p.Close().Paint(look.main);
  Shine(p, -0.14, -0.82, 0.07, 0.04);
  Eye(p, -0.1, -0.64, 0.035);
  Eye(p, 0.1, -0.64, 0.035);
  Smile(p, 0, -0.6, 0.05);
}

void Octopus(Pen& p, const ObjectLook& look) {
  for (int i = 0; i < 6; ++i) {
    // The first three arms curl left and the others right. Arm 0 has x = -0.3, starts at -0.21
    // beneath the head and ends at -0.35; arm 5 mirrors it.
    const double x = -0.3 + i * 0.12, dir = i < 3 ? -1 : 1;
    p.MoveTo(x * 0.7, -0.4).CurveTo(x, -0.2, x + dir * 0.12, -0.04, x + dir * 0.05, -0.1);
  }
  p.StrokeOutlined(look.main, 0.075);
  // Painted after the arms to cover their upper ends at y = -0.4.
  p.Ellipse(0, -0.62, 0.3, 0.32).Paint(look.main);
  Shine(p, -0.12, -0.8, 0.07, 0.04);
  Eye(p, -0.1, -0.6, 0.04);
  Eye(p, 0.1, -0.6, 0.04);
  Cheek(p, -0.17, -0.52, 0.04);
  Cheek(p, 0.17, -0.52, 0.04);
  Smile(p, 0, -0.53, 0.05);
  p.Circle(-0.05, -0.82, 0.03).Circle(0.1, -0.78, 0.025).Fill(look.accent);
}

void Crab(Pen& p, const ObjectLook& look) {
  // Multiplying x by -1 and then 1 mirrors every limb, so one set of numbers serves both halves.
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i)
      p.MoveTo(side * 0.22, -0.22 + i * 0.04).LineTo(side * (0.4 + i * 0.04), -0.08 + i * 0.05);
    p.MoveTo(side * 0.28, -0.36).LineTo(side * 0.44, -0.52);
  }
  p.StrokeOutlined(look.main, 0.045);
  for (double side : {-1.0, 1.0}) {
    p.Circle(side * 0.48, -0.62, 0.13);
  }
  p.Paint(look.main);
  // Each wedge starts near the claw's centre and reaches past its rim of radius 0.13 to form the
  // open pincers. It has to follow the claws' Paint, or they would cover it.
  for (double side : {-1.0, 1.0})
    p.Polygon({side * 0.48, -0.64, side * 0.56, -0.8, side * 0.64, -0.72});
  p.Fill(C(0xd8eef2));
  p.MoveTo(-0.08, -0.4)
      .LineTo(-0.1, -0.6)
      .MoveTo(0.08, -0.4)
      .LineTo(0.1, -0.6)
      .StrokeOutlined(look.main, 0.03);
  // The shell comes after legs, arms and eye stalks because all of them begin inside it; the
  // stalks start at y = -0.4, below its top at -0.48.
  p.Ellipse(0, -0.28, 0.32, 0.2).Paint(look.main);
  p.Circle(-0.1, -0.62, 0.06).Circle(0.1, -0.62, 0.06).Paint(C(kSnow));
  Eye(p, -0.1, -0.62, 0.035);
  Eye(p, 0.1, -0.62, 0.035);
  Smile(p, 0, -0.28, 0.07);
  Cheek(p, -0.18, -0.24, 0.04);
  Cheek(p, 0.18, -0.24, 0.04);
}

void Starfish(Pen& p, const ObjectLook& look) {
  p.Star(0, -0.5, 0.5, 0.24, 5, -90).Paint(look.main);
  // Steps of 72 degrees match the star's five arms, and -90 points its first arm up, the direction
  // of Child at angle 0. Both dots therefore land on the middle line of each arm.
  for (int i = 0; i < 5; ++i)
    p.Child(0, -0.5, 1, i * 72).Circle(0, -0.28, 0.03).Circle(0, -0.16, 0.03);
  p.Fill(look.accent);
  Eye(p, -0.07, -0.52, 0.03);
  Eye(p, 0.07, -0.52, 0.03);
}

void Shell(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.16, -0.2, 0.32, 0.16, 0.04).Paint(look.main.Darker(0.1));
  // The fan is centred at (0, -0.18) with radius 0.54 and spans 200 to 340 degrees. Both loops
  // below repeat this centre and these angles, so they must be changed together.
  p.MoveTo(0, -0.18).Arc(0, -0.18, 0.54, 200, 340).Close();
  for (int i = 0; i <= 6; ++i) {
    // Angles are turned into radians for std::cos and std::sin. Seven circles divide the 140
    // degrees into six steps: i = 3 gives 270 degrees, the top of the fan at y = -0.72.
    const double a = (200 + i * 140.0 / 6) * 3.14159265358979 / 180;
    p.Circle(0.54 * std::cos(a), -0.18 + 0.54 * std::sin(a), 0.085);
  }
  p.Paint(look.main);
  // Runs from 1 to 5 because the ribs at 0 and 6 would fall on the fan's straight sides. A length
  // of 0.52 stops them just short of the rim.
  for (int i = 1; i < 6; ++i) {
    const double a = (200 + i * 140.0 / 6) * 3.14159265358979 / 180;
    p.MoveTo(0, -0.2).LineTo(0.52 * std::cos(a), -0.18 + 0.52 * std::sin(a));
  }
  p.Line(look.main.Darker(0.3));
  Shine(p, -0.2, -0.5, 0.07, 0.04);
}

void Seaweed(Pen& p, const ObjectLook& look) {
  const double xs[] = {-0.14, 0.02, 0.16};
  const double tops[] = {-0.8, -1.0, -0.7};
  for (int i = 0; i < 3; ++i) {
    const double x = xs[i], t = tops[i];
    // Control heights are fractions of the strand's own height, so tall and short strands share
    // the same S-shape: for t = -1.0 they lie at -0.3 and -0.6.
    p.MoveTo(x, 0).CurveTo(x + 0.14, t * 0.3, x - 0.14, t * 0.6, x + 0.02, t);
  }
  p.StrokeOutlined(look.main, 0.08);
}

void Coral(Pen& p, const ObjectLook& look) {
  // Each MoveTo lifts the pen to start another twig without joining it to the last tip. All twigs
  // stay in one path and get a single stroke.
  p.MoveTo(0, 0).LineTo(0, -0.5).LineTo(-0.14, -0.78).MoveTo(0, -0.5).LineTo(0.16, -0.9);
  p.MoveTo(0, -0.3)
      .LineTo(-0.28, -0.5)
      .LineTo(-0.34, -0.72)
      .MoveTo(-0.28, -0.5)
      .LineTo(-0.4, -0.55);
  p.MoveTo(0, -0.24).LineTo(0.3, -0.44).LineTo(0.36, -0.64).MoveTo(0.08, -0.62).LineTo(0.28, -0.7);
  p.StrokeOutlined(look.main, 0.1);
  // These centres repeat four of the twig ends above and must move with them. The radius of 0.03
  // keeps each dot within the 0.1 wide stroke.
  p.Circle(-0.14, -0.78, 0.03)
      .Circle(0.16, -0.9, 0.03)
      .Circle(-0.34, -0.72, 0.03)
      .Circle(0.36, -0.64, 0.03);
  p.Fill(look.accent);
  p.Ellipse(0, -0.02, 0.2, 0.05).Paint(look.main.Darker(0.15));
}

void Turtle(Pen& p, const ObjectLook& look) {
  const Colour skin = C(kSage);
  p.Child(-0.3, -0.14, 1, -30)
      .Ellipse(0, 0, 0.16, 0.07)
      .Child(0.3, -0.14, 1, 30)
      .Ellipse(0, 0, 0.16, 0.07);
  p.Polygon({-0.48, -0.26, -0.62, -0.2, -0.46, -0.18});
  p.Ellipse(0.5, -0.34, 0.16, 0.13).Paint(skin);
  p.MoveTo(-0.48, -0.22).CurveTo(-0.46, -0.74, 0.4, -0.74, 0.42, -0.22).Close().Paint(look.main);
  // The shell's outline is repeated because Paint used it up, this time to keep the plates within
  // the shell. Both copies must stay identical, or the plates would be cut along a different edge.
  p.MoveTo(-0.48, -0.22).CurveTo(-0.46, -0.74, 0.4, -0.74, 0.42, -0.22).Close().ClipBegin();
  p.Polygon({-0.12, -0.52, 0.0, -0.58, 0.12, -0.52, 0.12, -0.4, 0, -0.34, -0.12, -0.4});
  p.Polygon({-0.34, -0.34, -0.24, -0.42, -0.18, -0.3, -0.28, -0.24});
  p.Polygon({0.3, -0.34, 0.2, -0.42, 0.14, -0.3, 0.24, -0.24});
  p.Fill(look.accent);
  p.ClipEnd();
  // The rim is wider than the shell at both ends, -0.5 to 0.44 against -0.48 to 0.42, so it has to
  // wait until the clip has ended.
  p.RoundRect(-0.5, -0.26, 0.94, 0.08, 0.04).Paint(look.main.Darker(0.15));
  Eye(p, 0.54, -0.38, 0.03);
  Smile(p, 0.56, -0.33, 0.04);
}

void Seahorse(Pen& p, const ObjectLook& look) {
  // Body and tail are one open curve with a thick stroke instead of a filled outline. The head,
  // painted later, covers the upper end: that point is about 0.12 from the head's centre, within
  // its radius of 0.14.
  p.MoveTo(0.02, -0.6)
      .CurveTo(0.2, -0.5, 0.2, -0.26, 0.04, -0.2)
      .CurveTo(-0.12, -0.14, -0.1, 0.0, 0.04, -0.04);
  p.StrokeOutlined(look.main, 0.16);
  p.Child(-0.06, -0.42, 1, -20).Ellipse(-0.04, 0, 0.05, 0.09).Paint(look.accent);
  p.Circle(0.0, -0.72, 0.14).Paint(look.main);
  p.Child(0.16, -0.7, 1, 10).RoundRect(0, -0.04, 0.16, 0.08, 0.04).Paint(look.main);
  for (int i = 0; i < 3; ++i) p.Circle(-0.12 + i * 0.02, -0.82 + i * 0.09, 0.032);
  p.Paint(look.accent);
  Eye(p, 0.04, -0.74, 0.035);
}

void TreasureChest(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.5);
  // The coins go first so that the lid covers their lower halves and they seem to peep out behind
  // it.
  p.Circle(-0.2, -0.76, 0.07).Circle(0.16, -0.76, 0.06).Circle(-0.02, -0.8, 0.07).Paint(C(kYellow));
  p.RoundRect(-0.46, -0.48, 0.92, 0.48, 0.06).Paint(look.main);
  p.MoveTo(-0.46, -0.48)
      .CurveTo(-0.46, -0.82, 0.46, -0.82, 0.46, -0.48)
      .Close()
      .Paint(look.main.Lighter(0.1));
  for (double x : {-0.3, 0.3}) {
    // Only adds the straps to the path; they are painted together with the seam after the loop.
    p.Rect(x - 0.04, -0.74, 0.08, 0.74);
  }
  p.Rect(-0.46, -0.52, 0.92, 0.06).Paint(look.accent);
  p.RoundRect(-0.07, -0.56, 0.14, 0.16, 0.03).Paint(look.accent);
  p.Circle(0, -0.49, 0.02).Fill(kInk);
}

void Submarine(Pen& p, const ObjectLook& look) {
  p.MoveTo(0.12, -0.74).LineTo(0.12, -0.9).LineTo(0.26, -0.9).StrokeOutlined(C(kStone), 0.05);
  p.RoundRect(-0.16, -0.76, 0.36, 0.2, 0.06).Paint(look.main.Darker(0.1));
  p.Polygon({-0.6, -0.48, -0.76, -0.62, -0.76, -0.3}).Paint(look.accent);
  // The hull is painted after the tower and the propeller because both reach into it: the tower's
  // foot is at -0.56, below the hull's top at -0.62.
  p.RoundRect(-0.66, -0.62, 1.38, 0.4, 0.2).Paint(look.main);
  for (int i = 0; i < 3; ++i) p.Circle(-0.26 + i * 0.26, -0.42, 0.07);
  p.Paint(C(kSky));
  // A separate loop, since the portholes share one Paint and the highlights must lie on top of all
  // three.
  for (int i = 0; i < 3; ++i) Shine(p, -0.28 + i * 0.26, -0.44, 0.025, 0.025);
}

void Anchor(Pen& p, const ObjectLook& look) {
  // The ring has its own stroke because its line is thinner than the rest. Its centre line ends at
  // -0.86 + 0.08 = -0.78, exactly where the shank begins.
  p.Circle(0, -0.86, 0.08).StrokeOutlined(look.main, 0.05);
  p.MoveTo(0, -0.78).LineTo(0, -0.08).MoveTo(-0.2, -0.66).LineTo(0.2, -0.66);
  p.MoveTo(-0.36, -0.34)
      .CurveTo(-0.3, -0.1, -0.14, -0.06, 0, -0.06)
      .CurveTo(0.14, -0.06, 0.3, -0.1, 0.36, -0.34);
  p.StrokeOutlined(look.main, 0.08);
  p.Polygon({-0.42, -0.32, -0.3, -0.4, -0.3, -0.28}).Polygon({0.42, -0.32, 0.3, -0.4, 0.3, -0.28});
  p.Paint(look.main);
}

void Whale(Pen& p, const ObjectLook& look) {
  p.MoveTo(0.5, -0.84).CurveTo(0.46, -0.94, 0.4, -0.96, 0.36, -0.9).MoveTo(0.5, -0.84);
  p.CurveTo(0.54, -0.94, 0.6, -0.96, 0.64, -0.9).MoveTo(0.5, -0.84).LineTo(0.5, -0.7);
  p.StrokeOutlined(C(kSky).Lighter(0.4), 0.04);
  // The tail is closed but not painted yet; it stays in the path and gets its colour from the same
  // Paint as the body.
  p.MoveTo(-0.52, -0.42)
      .CurveTo(-0.62, -0.56, -0.74, -0.62, -0.8, -0.6)
      .CurveTo(-0.74, -0.5, -0.72, -0.44, -0.74, -0.36);
  p.CurveTo(-0.68, -0.3, -0.6, -0.32, -0.5, -0.36).Close();
  p.MoveTo(-0.56, -0.36)
      .CurveTo(-0.5, -0.72, 0.62, -0.82, 0.72, -0.36)
      .CurveTo(0.74, -0.18, 0.5, -0.12, 0.1, -0.12);
  p.CurveTo(-0.3, -0.12, -0.5, -0.2, -0.56, -0.36).Close().Paint(look.main);
  // The belly meets the body's lower edge at the same point, (0.1, -0.12), so a change to the
  // body's underside needs the same change here.
  p.MoveTo(-0.3, -0.24)
      .CurveTo(-0.1, -0.14, 0.4, -0.12, 0.7, -0.3)
      .CurveTo(0.6, -0.16, 0.4, -0.12, 0.1, -0.12);
  p.CurveTo(-0.1, -0.12, -0.2, -0.16, -0.3, -0.24).Close().Fill(look.accent);
  Eye(p, 0.46, -0.42, 0.04);
  Cheek(p, 0.5, -0.32, 0.045);
  p.Arc(0.6, -0.34, 0.08, 40, 120).Line(kInk);
}

}  // namespace

// Works like PlantKinds: each row ties a name, colours and settings to a drawing function that is
// private to this file. Fish has 3 variants because its code treats 1 as striped, 2 as long and
// spotted, and 0 as plain; the other functions ignore the variant and list 1.
std::vector<ObjectKind> SeaKinds() {
  return {
      {"fish",
       1.4,
       true,
       {kOrange, kYellow, kSky, kPink, kTeal, kCoral, kPurple},
       {kBlue, kRed, kOrange, kPurple, kYellow},
       3,
       Fish},
      {"pufferfish",
       1.1,
       true,
       {kYellow, kButter, kPeach, kSky},
       {kOrange, kCoral, kBlue},
       1,
       Pufferfish,
       false,
       0.85},
      {"jellyfish",
       0.72,
       false,
       {kRose, kLavender, kPeach, kSky},
       {kPink, kPurple, kCoral},
       1,
       Jellyfish},
      {"octopus", 0.9, false, {kPurple, kCoral, kPink, kOrange}, {kRose, kButter}, 1, Octopus},
      {"crab", 1.3, false, {kRed, kOrange, kCoral}, {kRed}, 1, Crab, false, 0.8},
      {"starfish",
       1.0,
       false,
       {kOrange, kCoral, kPink, kYellow, kPurple},
       {kButter, kSnow},
       1,
       Starfish,
       false,
       0.7},
      {"shell",
       1.2,
       false,
       {kRose, kPeach, kCream, kLavender, kButter},
       {kSnow},
       1,
       Shell,
       false,
       0.65},
      {"seaweed", 0.5, false, {kLeaf, kGreen, kTeal, kDeepLeaf}, {kLeaf}, 1, Seaweed, false, 1.3},
      {"coral",
       0.9,
       false,
       {kCoral, kPink, kOrange, kPurple},
       {kYellow, kSnow},
       1,
       Coral,
       false,
       1.1},
      {"turtle",
       1.35,
       true,
       {kGreen, kLeaf, kTeal, kBrown},
       {kSage, kButter},
       1,
       Turtle,
       false,
       1.05},
      {"seahorse",
       0.5,
       true,
       {kYellow, kOrange, kPink, kTeal},
       {kCoral, kRose, kButter},
       1,
       Seahorse,
       false,
       0.9},
      {"treasure chest", 1.0, false, {kWood, kBrown}, {kYellow}, 1, TreasureChest},
      {"submarine",
       1.55,
       true,
       {kYellow, kOrange, kRed},
       {kTeal, kBlue},
       1,
       Submarine,
       false,
       1.15},
      {"anchor", 0.85, false, {kStone, kCharcoal, kBrown}, {kStone}, 1, Anchor},
      {"whale", 1.6, true, {kBlue, kSky, kTeal, kLavender}, {kSnow, kCream}, 1, Whale, false, 1.2},
  };
}

}  // namespace art

}  // namespace levelgen
