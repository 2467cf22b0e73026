/*
 * Draws sky and space objects as small vector pictures and returns the table that describes them.
 * A drawing function takes a Pen and an ObjectLook, and those with more than one form branch on
 * look.variant. Shapes lie in a box where y grows downwards, 0 is the foot of the object and about
 * -1 its top. Shape calls gather a path that the next Paint, Fill, Line or StrokeOutlined uses up,
 * so call order decides both which colour a shape gets and what covers what. SkyKinds ties the
 * functions to names, proportions, colours and variant counts.
 */
#include <cmath>

#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;

// Palette names such as kOrange are plain 32-bit numbers and must pass through here before a
// method such as WithAlpha or Darker can be called on them. kWhite is already a Colour.
Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

void Sun(Pen& p, const ObjectLook& look) {
  // Twelve rays 30 degrees apart close the circle. Variant 1 adds 15 degrees, half a step, so its
  // rays point where variant 0 has gaps.
  for (int i = 0; i < 12; ++i) {
    // The child pen moves the origin to the centre of the disc and turns it, so one ray drawn
    // along the x axis serves all twelve. Its shapes join the path of p, which is why one p.Paint
    // after the loop colours them.
    Pen ray = p.Child(0, -0.5, 1, i * 30 + 15 * look.variant);
    if (look.variant == 0) {
      ray.Polygon({0.35, -0.07, 0.49, 0, 0.35, 0.07});
    } else {
      ray.RoundRect(0.36, -0.045, 0.13, 0.09, 0.045);
    }
  }
  p.Paint(look.accent);
  // The disc ends at 0.32 and the rays begin at 0.35 or 0.36, which leaves a thin gap. The tips
  // lie 0.49 from a centre at -0.5, so an upright ray stops at -0.99, just inside the box.
  p.Circle(0, -0.5, 0.32).Paint(look.main);
  Shine(p, -0.12, -0.64, 0.08, 0.05);
  Eye(p, -0.11, -0.54, 0.038);
  Eye(p, 0.11, -0.54, 0.038);
  Smile(p, 0, -0.47, 0.1);
  Cheek(p, -0.19, -0.44, 0.05);
  Cheek(p, 0.19, -0.44, 0.05);
}

void Cloud(Pen& p, const ObjectLook& look) {
  // Four overlapping puffs and a rounded bar, which gives the level base, form one path and are
  // coloured together. Painted one by one, later puffs would draw over earlier ones.
  p.Circle(-0.5, -0.3, 0.27).Circle(-0.15, -0.52, 0.36).Circle(0.28, -0.48, 0.31);
  p.Circle(0.6, -0.28, 0.25).RoundRect(-0.76, -0.4, 1.54, 0.38, 0.19);
  p.Paint(look.main);
  Shine(p, -0.25, -0.68, 0.12, 0.06);
  if (look.variant == 1) {
    Eye(p, -0.12, -0.32, 0.04);
    Eye(p, 0.16, -0.32, 0.04);
    Smile(p, 0.02, -0.27, 0.08);
    Cheek(p, -0.24, -0.22, 0.05);
    Cheek(p, 0.28, -0.22, 0.05);
  }
}

void Bird(Pen& p, const ObjectLook& look) {
  // The tail comes first because its point at -0.28 lies inside the body, whose left end is at
  // -0.02 - 0.38 = -0.4. The body then hides the joint.
  p.Polygon({-0.28, -0.5, -0.62, -0.68, -0.56, -0.32}).Paint(look.accent);
  p.Ellipse(-0.02, -0.44, 0.38, 0.25).Circle(0.3, -0.6, 0.2).Paint(look.main);
  p.Polygon({0.46, -0.66, 0.65, -0.57, 0.46, -0.5}).Paint(C(kOrange));
  p.Ellipse(0.02, -0.36, 0.22, 0.12).Fill(kWhite.WithAlpha(0.4));
  // Variant 0 raises the wing and any other value lowers it. The control points reach -1.0, but
  // the curve passes only about -0.86 at its middle, (-0.5 - 3 * 0.95 - 3 * 1.0 - 0.52) / 8. Both
  // branches leave a closed path for the shared Paint below.
  if (look.variant == 0) {
    p.MoveTo(-0.18, -0.5).CurveTo(-0.3, -0.95, 0.05, -1.0, 0.16, -0.52).Close();
  } else {
    p.MoveTo(-0.2, -0.46).CurveTo(-0.28, -0.2, 0.05, -0.12, 0.14, -0.44).Close();
  }
  p.Paint(look.accent);
  Eye(p, 0.35, -0.64, 0.045);
}

void Balloon(Pen& p, const ObjectLook& look) {
  // String, knot and balloon are drawn in this order so that each hides the end of the one before:
  // the knot covers the string's start at -0.32, and the balloon, whose lower edge is at -0.36,
  // covers the knot's tip at -0.37.
  p.MoveTo(0, -0.32).CurveTo(0.09, -0.22, -0.09, -0.1, 0, 0).Line(C(kCharcoal));
  p.Polygon({0, -0.37, -0.05, -0.3, 0.05, -0.3}).Paint(look.main);
  p.Ellipse(0, -0.67, 0.27, 0.31).Paint(look.main);
  Shine(p, -0.1, -0.78, 0.05, 0.1);
}

void Kite(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, -0.3).CurveTo(0.12, -0.22, -0.1, -0.12, 0.04, 0).Line(C(kCharcoal));
  // Each bow is two triangles that meet at x = 0. The list gives the heights of the bows on the
  // tail.
  for (double y : {-0.2, -0.08}) {
    p.Polygon({0.0, y, -0.07, y - 0.04, -0.07, y + 0.04})
        .Polygon({0.0, y, 0.07, y - 0.04, 0.07, y + 0.04});
  }
  p.Paint(look.accent);
  p.Polygon({0, -1, 0.3, -0.7, 0, -0.3, -0.3, -0.7}).Paint(look.main);
  // The accent fills two opposite quarters, upper right and lower left, over the painted diamond.
  // The cross lines follow last, since these fills would cover half of each line's width along
  // their edges.
  p.Polygon({0, -1, 0.3, -0.7, 0, -0.7}).Polygon({0, -0.7, -0.3, -0.7, 0, -0.3}).Fill(look.accent);
  p.MoveTo(0, -1).LineTo(0, -0.3).MoveTo(-0.3, -0.7).LineTo(0.3, -0.7).Line(look.main.Outline());
}

void Butterfly(Pen& p, const ObjectLook& look) {
  // The side factor mirrors both position and angle. The lower wings take the opposite sign of the
  // upper ones, so the two pairs tilt in different directions.
  for (double side : {-1.0, 1.0}) {
    p.Child(side * 0.25, -0.66, 1, side * 28).Ellipse(0, 0, 0.25, 0.19);
    p.Child(side * 0.19, -0.37, 1, -side * 25).Ellipse(0, 0, 0.17, 0.13);
  }
  p.Paint(look.main);
  for (double side : {-1.0, 1.0}) {
    p.Circle(side * 0.28, -0.68, 0.08).Circle(side * 0.19, -0.36, 0.05);
  }
  p.Fill(look.accent);
  p.MoveTo(-0.02, -0.78).CurveTo(-0.06, -0.9, -0.12, -0.95, -0.16, -0.96);
  p.MoveTo(0.02, -0.78).CurveTo(0.06, -0.9, 0.12, -0.95, 0.16, -0.96);
  p.Line(C(kCharcoal));
  // The body goes on last to hide the inner ends of the wings and the feelers, which start at
  // -0.78, just below its top at -0.8.
  p.RoundRect(-0.045, -0.8, 0.09, 0.56, 0.045).Paint(C(kCharcoal));
}

void Bee(Pen& p, const ObjectLook& look) {
  const Colour wing = C(0xe6f3fb);
  p.Child(-0.08, -0.72, 1, -20).Ellipse(0, 0, 0.14, 0.22);
  p.Child(0.1, -0.7, 1, 18).Ellipse(0, 0, 0.12, 0.19);
  p.Paint(wing);
  p.Polygon({-0.38, -0.44, -0.52, -0.4, -0.38, -0.34}).Paint(C(kCharcoal));
  p.Ellipse(0, -0.4, 0.4, 0.27);
  p.Paint(look.main);
  // Paint has used up the first ellipse, so the same one is laid down again as the clip. The
  // stripes run from -0.7 to -0.1, past the body's -0.67 to -0.13, and the clip trims them to its
  // curve. If the body changes, both ellipses must change alike.
  p.Ellipse(0, -0.4, 0.4, 0.27).ClipBegin();
  p.Rect(-0.24, -0.7, 0.11, 0.6).Rect(0.0, -0.7, 0.11, 0.6).Fill(C(kCharcoal));
  p.ClipEnd();
  Eye(p, 0.26, -0.45, 0.045);
  Smile(p, 0.25, -0.36, 0.06);
}

void Star(Pen& p, const ObjectLook& look) {
  // The start angle of -90 degrees points the first tip straight up, because y grows downwards.
  p.Star(0, -0.52, 0.49, 0.23, 5, -90).Paint(look.main);
  Shine(p, -0.1, -0.62, 0.06, 0.04);
  if (look.variant == 1) {
    Eye(p, -0.08, -0.52, 0.035);
    Eye(p, 0.08, -0.52, 0.035);
    Smile(p, 0, -0.47, 0.06);
  }
}

// The part of one circle outside another: the crescent moon.
void Crescent(Pen& p, double x1, double y1, double r1, double x2, double y2, double r2) {
  // The circles must cross, so d has to lie between the difference and the sum of the radii. With
  // d = 0 the next line divides by zero, and with circles too far apart acos gets a value above 1
  // and yields NaN.
  const double dx = x2 - x1, dy = y2 - y1, d = std::sqrt(dx * dx + dy * dy);
  // Distance from the first centre, along the line between the centres, to the chord through the
  // two crossing points. The angles alpha and beta are half of what that chord spans as seen from
  // each centre.
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double phi = std::atan2(dy, dx) * 180 / kPi;
  const double alpha = std::acos(a / r1) * 180 / kPi;
  const double beta = std::atan2(std::sqrt(r1 * r1 - a * a), d - a) * 180 / kPi;
  // Goes the long way round the first circle, from one crossing point to the other, leaving out
  // the part inside the second circle.
  p.Arc(x1, y1, r1, phi + alpha, phi + 360 - alpha);
  // Returns along the second circle between the same two points. The angles fall here, so the
  // inner edge runs backwards and bends into the moon.
  p.Arc(x2, y2, r2, phi + 180 + beta, phi + 180 - beta).Close();
}

void Moon(Pen& p, const ObjectLook& look) {
  if (look.variant == 0) {
    // Here d is about 0.268, between 0.08 and 0.84, so the circles cross. That gives a = 0.259,
    // alpha about 55.7 and beta about 88.7 degrees. The cutting circle sits to the upper right,
    // which leaves the body, and so the single eye and cheek, on the left.
    Crescent(p, -0.04, -0.5, 0.46, 0.2, -0.62, 0.38);
    p.Paint(look.main);
    Eye(p, -0.3, -0.46, 0.035);
    Cheek(p, -0.28, -0.36, 0.05);
  } else {
    p.Circle(0, -0.5, 0.42).Paint(look.main);
    p.Circle(-0.14, -0.62, 0.09).Circle(0.16, -0.4, 0.07).Circle(0.12, -0.7, 0.05);
    p.Fill(look.main.Darker(0.15));
    Shine(p, -0.2, -0.72, 0.07, 0.04);
  }
}

void Planet(Pen& p, const ObjectLook& look) {
  Pen tilt = p.Child(0, -0.5, 1, -14);
  // The ring is split in two so that it passes around the planet: this far half, 180 to 360
  // degrees, goes under the disc, and the near half is drawn at the end, over it.
  tilt.EllipseArc(0, 0, 0.68, 0.18, 180, 360).StrokeOutlined(look.accent, 0.07);
  tilt.Circle(0, 0, 0.34).Paint(look.main);
  tilt.Circle(0, 0, 0.34).ClipBegin();
  // The bands are 0.5 wide to each side while the disc's radius is 0.34, so they depend on the
  // clip to end at its edge.
  tilt.Ellipse(0, -0.12, 0.5, 0.06).Ellipse(0, 0.14, 0.5, 0.08).Fill(look.main.Darker(0.12));
  tilt.ClipEnd();
  // Uses p rather than tilt, so the highlight keeps its place when the tilt of the planet is
  // changed.
  Shine(p, -0.14, -0.66, 0.07, 0.05);
  tilt.EllipseArc(0, 0, 0.68, 0.18, 0, 180).StrokeOutlined(look.accent, 0.07);
}

void Rocket(Pen& p, const ObjectLook& look) {
  p.Polygon({-0.09, -0.2, 0, 0, 0.09, -0.2}).Paint(C(kOrange));
  p.Polygon({-0.05, -0.2, 0, -0.08, 0.05, -0.2}).Fill(C(kYellow));
  for (double side : {-1.0, 1.0}) {
    p.Polygon({side * 0.1, -0.44, side * 0.28, -0.2, side * 0.28, -0.09, side * 0.1, -0.22});
  }
  p.Paint(look.accent);
  // Only lays down the outline. It is called once for Paint and once for the clip, which keeps the
  // two shapes identical.
  auto body = [&] {
    p.MoveTo(0, -1).CurveTo(0.21, -0.85, 0.17, -0.4, 0.13, -0.19).LineTo(-0.13, -0.19);
    p.CurveTo(-0.17, -0.4, -0.21, -0.85, 0, -1).Close();
  };
  body();
  p.Paint(look.main);
  body();
  p.ClipBegin();
  // The lower band reaches -0.17, below the body's end at -0.19, and both bands are wider than the
  // body. The clip cuts them to shape.
  p.Rect(-0.3, -1, 0.6, 0.2).Rect(-0.3, -0.27, 0.6, 0.1).Fill(look.accent);
  p.ClipEnd();
  p.Circle(0, -0.6, 0.09).Paint(C(kSky));
  Shine(p, -0.03, -0.63, 0.03, 0.03);
}

void Ufo(Pen& p, const ObjectLook& look) {
  p.Arc(0, -0.5, 0.27, 180, 360).Close().Paint(C(0xcfeaf5));
  p.Circle(0, -0.58, 0.1).Paint(C(kLeaf));
  Eye(p, 0, -0.6, 0.04);
  p.Ellipse(0, -0.45, 0.72, 0.17).Paint(look.main);
  // Five lights 0.24 apart, from -0.48 to 0.48, centred on the saucer.
  for (int i = -2; i <= 2; ++i) p.Circle(i * 0.24, -0.43, 0.045);
  p.Paint(look.accent);
  p.Ellipse(0, -0.31, 0.3, 0.07).Paint(look.main.Darker(0.2));
}

void Comet(Pen& p, const ObjectLook& look) {
  const double ys[] = {-0.62, -0.5, -0.38};
  const double ends[] = {-0.55, -0.78, -0.6};
  for (int i = 0; i < 3; ++i) {
    p.MoveTo(0.3, ys[i])
        .CurveTo(0.0, ys[i] - 0.02, ends[i] + 0.2, ys[i] - 0.06, ends[i], ys[i] - 0.12);
    // For i = 1 the tail is the widest and the longest, and i % 2 makes it lighter as well. The
    // outer two keep the plain accent.
    p.StrokeOutlined(look.accent.Lighter(0.25 * (i % 2)), i == 1 ? 0.12 : 0.07);
  }
  // The star covers the blunt starts of the three tails at x = 0.3.
  p.Star(0.38, -0.5, 0.27, 0.14, 5, -90).Paint(look.main);
  Eye(p, 0.33, -0.52, 0.03);
  Eye(p, 0.45, -0.52, 0.03);
}

void Satellite(Pen& p, const ObjectLook& look) {
  Pen t = p.Child(0, -0.5, 1, -20);
  // RoundRect takes a left edge, so mirroring by a factor would not work: the right panel starts
  // at 0.16 and the left one at -0.7, and both are 0.54 wide.
  for (double side : {-1.0, 1.0}) t.RoundRect(side > 0 ? 0.16 : -0.7, -0.14, 0.54, 0.28, 0.03);
  t.Paint(C(kBlue));
  // The lines cut each panel into three cells of 0.18, as in 0.16, 0.34, 0.52, 0.7. They stay in
  // the path until the Line call below.
  for (double x : {-0.52, -0.34, 0.34, 0.52}) t.MoveTo(x, -0.14).LineTo(x, 0.14);
  t.MoveTo(-0.7, 0).LineTo(-0.16, 0).MoveTo(0.16, 0).LineTo(0.7, 0).Line(C(kSky));
  t.RoundRect(-0.17, -0.21, 0.34, 0.42, 0.06).Paint(look.main);
  t.MoveTo(0, -0.21).LineTo(0, -0.36).Line(C(kCharcoal));
  t.Circle(0, -0.38, 0.05).Paint(look.accent);
}

void Airplane(Pen& p, const ObjectLook& look) {
  p.Polygon({-0.5, -0.52, -0.66, -0.82, -0.52, -0.82, -0.3, -0.55}).Paint(look.accent);
  // This lower wing goes under the fuselage, which hides its root. The upper wing is painted after
  // the windows and lies over the fuselage.
  p.Polygon({0.05, -0.5, -0.25, -0.2, -0.1, -0.2, 0.28, -0.5}).Paint(look.accent);
  p.MoveTo(-0.66, -0.5).CurveTo(-0.66, -0.6, -0.5, -0.62, -0.3, -0.62).LineTo(0.52, -0.62);
  p.CurveTo(0.72, -0.62, 0.8, -0.5, 0.76, -0.45).CurveTo(0.7, -0.38, 0.6, -0.38, 0.5, -0.38);
  p.LineTo(-0.5, -0.38).CurveTo(-0.6, -0.38, -0.66, -0.42, -0.66, -0.5).Close();
  p.Paint(look.main);
  for (int i = 0; i < 4; ++i) p.Circle(-0.2 + i * 0.17, -0.53, 0.04);
  p.Paint(C(kSky));
  p.Polygon({0.0, -0.55, -0.3, -0.85, -0.15, -0.85, 0.24, -0.55}).Paint(look.accent);
}

void HotAirBalloon(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.14, -0.3).LineTo(-0.08, -0.12).MoveTo(0.14, -0.3).LineTo(0.08, -0.12);
  p.Line(C(kDarkWood));
  p.RoundRect(-0.11, -0.14, 0.22, 0.14, 0.03).Paint(C(kWood));
  auto envelope = [&] {
    p.MoveTo(0, -1).CurveTo(0.42, -1, 0.42, -0.56, 0.14, -0.3).LineTo(-0.14, -0.3);
    p.CurveTo(-0.42, -0.56, -0.42, -1, 0, -1).Close();
  };
  envelope();
  p.Paint(look.main);
  envelope();
  p.ClipBegin();
  // The stripe is taller than the envelope and the band wider than its half-width of about 0.34,
  // so both need the clip.
  p.Ellipse(0, -0.62, 0.12, 0.45).Fill(look.accent);
  p.Rect(-0.4, -0.5, 0.8, 0.06).Fill(look.accent.Lighter(0.3));
  p.ClipEnd();
  Shine(p, -0.18, -0.8, 0.05, 0.09);
}

void Astronaut(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.3, -0.66, 0.6, 0.4, 0.08).Paint(C(kStone));
  // The arms hang from child pens at the shoulders, turned by opposite angles. Arms and legs share
  // the Paint below, and the torso then covers their upper ends.
  p.Child(-0.26, -0.46, 1, 25).RoundRect(-0.06, -0.04, 0.12, 0.3, 0.06);
  p.Child(0.26, -0.46, 1, -25).RoundRect(-0.06, -0.04, 0.12, 0.3, 0.06);
  p.RoundRect(-0.17, -0.2, 0.14, 0.2, 0.05).RoundRect(0.03, -0.2, 0.14, 0.2, 0.05);
  p.Paint(look.main);
  p.RoundRect(-0.22, -0.56, 0.44, 0.4, 0.12).Paint(look.main);
  p.RoundRect(-0.1, -0.46, 0.2, 0.12, 0.03).Paint(look.accent);
  p.Circle(0, -0.76, 0.22).Paint(look.main);
  p.Ellipse(0, -0.76, 0.15, 0.12).Paint(C(0x3a4f7a));
  Shine(p, -0.06, -0.8, 0.05, 0.03);
}

void Alien(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.1, -0.74)
      .LineTo(-0.2, -0.92)
      .MoveTo(0.1, -0.74)
      .LineTo(0.2, -0.92)
      .Line(look.main.Outline());
  p.Circle(-0.2, -0.93, 0.04).Circle(0.2, -0.93, 0.04).Paint(look.accent);
  p.Ellipse(-0.12, -0.04, 0.09, 0.05).Ellipse(0.12, -0.04, 0.09, 0.05).Paint(look.main);
  p.Child(-0.26, -0.34, 1, 30).Ellipse(0, 0, 0.05, 0.12);
  p.Child(0.26, -0.34, 1, -30).Ellipse(0, 0, 0.05, 0.12);
  p.Paint(look.main);
  // The lowest point of the body is (-0.2 - 6 * 0.04 - 0.2) / 8 = -0.08, not the control points'
  // -0.04, so the feet painted earlier still show beneath it.
  p.MoveTo(0, -0.8)
      .CurveTo(0.3, -0.8, 0.3, -0.4, 0.26, -0.2)
      .CurveTo(0.22, -0.04, -0.22, -0.04, -0.26, -0.2);
  p.CurveTo(-0.3, -0.4, -0.3, -0.8, 0, -0.8).Close().Paint(look.main);
  p.Circle(0, -0.56, 0.12).Paint(C(kSnow));
  Eye(p, 0.02, -0.55, 0.065);
  Smile(p, 0, -0.34, 0.07);
  Cheek(p, -0.16, -0.36, 0.04);
  Cheek(p, 0.16, -0.36, 0.04);
}

}  // namespace

std::vector<ObjectKind> SkyKinds() {
  return {
      {"sun",
       1.0,
       false,
       {kYellow, kButter, kOrange},
       {kOrange, kYellow, kCoral},
       2,
       Sun,
       true,
       1.1},
      {"cloud", 1.7, false, {kSnow, kCream, 0xe6e0f5, 0xfbe3ea}, {kSnow}, 2, Cloud, false, 1.2},
      {"bird",
       1.3,
       true,
       {kSky, kCoral, kYellow, kBlue, kRose, kTeal},
       {kBlue, kRed, kTeal, kPurple},
       2,
       Bird,
       false,
       0.85},
      {"balloon",
       0.6,
       false,
       {kRed, kBlue, kYellow, kPink, kPurple, kGreen, kOrange},
       {kSnow},
       1,
       Balloon,
       false,
       0.9},
      {"kite",
       0.8,
       false,
       {kRed, kYellow, kTeal, kPink, kBlue},
       {kYellow, kBlue, kRed, kPurple},
       1,
       Kite,
       false,
       0.95},
      {"butterfly",
       1.2,
       false,
       {kPink, kYellow, kSky, kLavender, kOrange, kCoral},
       {kPurple, kOrange, kBlue, kRed},
       1,
       Butterfly,
       false,
       0.75},
      {"bee", 1.2, true, {kYellow, kButter}, {kCharcoal}, 1, Bee, false, 0.65},
      {"star",
       1.0,
       false,
       {kYellow, kButter, kOrange, kRose, kSky},
       {kOrange},
       2,
       Star,
       false,
       0.8},
      {"moon", 0.9, true, {kButter, kCream, kYellow}, {kOrange}, 2, Moon, true},
      {"planet",
       1.5,
       true,
       {kCoral, kLavender, kMint, kSky, kRose, kOrange},
       {kYellow, kTeal, kPink, kButter},
       1,
       Planet,
       false,
       1.2},
      {"rocket",
       0.6,
       false,
       {kSnow, kCream, kRose, kSky},
       {kRed, kBlue, kTeal, kPurple},
       1,
       Rocket},
      {"ufo", 1.5, false, {kLavender, kMint, kStone, kRose}, {kYellow, kPink, kTeal}, 1, Ufo},
      {"comet",
       1.6,
       true,
       {kYellow, kButter},
       {kCoral, kSky, kLavender, kRose},
       1,
       Comet,
       false,
       1.1},
      {"satellite", 1.5, true, {kStone, kButter, kCream}, {kRed, kOrange}, 1, Satellite},
      {"airplane",
       1.6,
       true,
       {kSnow, kSky, kRose, kButter},
       {kRed, kBlue, kTeal, kOrange},
       1,
       Airplane,
       false,
       1.1},
      {"hot air balloon",
       0.8,
       false,
       {kRed, kTeal, kYellow, kPurple, kOrange},
       {kYellow, kSnow, kPink, kBlue},
       1,
       HotAirBalloon,
       false,
       1.3},
      {"astronaut", 0.75, false, {kSnow, kCream}, {kRed, kBlue, kOrange}, 1, Astronaut},
      {"alien",
       0.65,
       false,
       {kLeaf, kMint, kLavender, kTeal},
       {kPink, kYellow, kRed},
       1,
       Alien,
       false,
       0.9},
  };
}

}  // namespace art

}  // namespace levelgen
