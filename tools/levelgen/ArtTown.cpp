/*
 * Draws street objects such as houses, vehicles and signs, and returns the table that describes
 * them. The functions build shapes with a Pen in a box whose ground line is y = 0 and whose top is
 * about y = -1, and colour them from the ObjectLook. Parts are painted from back to front, with
 * GroundShadow first where an object has one. Window and Wheel are shared helpers, and TownKinds
 * connects the functions with their names, proportions, colours and variant counts.
 */
#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

// Takes the top left corner and the size. Bars and gleam are fractions of w and h, so the window
// can be scaled freely; the gleam covers the left 30 percent of the width, from 8 to 28 percent of
// the height.
void Window(Pen& p, double x, double y, double w, double h) {
  p.RoundRect(x, y, w, h, 0.02).Paint(C(kSky));
  p.MoveTo(x + w / 2, y).LineTo(x + w / 2, y + h).MoveTo(x, y + h / 2).LineTo(x + w, y + h / 2);
  p.Line(C(kSnow));
  p.Rect(x, y + h * 0.08, w * 0.3, h * 0.2).Fill(kWhite.WithAlpha(0.35));
}

void House(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.5);
  // Variant 1 is a flat-roofed block that is finished here and returns. Variants 0 and 2 share the
  // gabled house below, and 2 adds flower boxes.
  if (look.variant == 1) {
    p.RoundRect(-0.4, -0.96, 0.8, 0.96, 0.03).Paint(look.main);
    p.Rect(-0.44, -1.0, 0.88, 0.08).Paint(look.accent);
    for (int r = 0; r < 3; ++r) {
      Window(p, -0.3, -0.86 + r * 0.26, 0.2, 0.18);
      // The third row starts at -0.86 + 2 * 0.26 = -0.34, where a right-hand window would run into
      // the door, whose top is at -0.3.
      if (r < 2) Window(p, 0.1, -0.86 + r * 0.26, 0.2, 0.18);
    }
    p.RoundRect(0.1, -0.3, 0.2, 0.3, 0.04).Paint(look.accent.Darker(0.1));
    return;
  }
  // The chimney stands behind the roof. At its outer edge, x = 0.28, the roof slope is at -0.94 +
  // 0.28 * 0.84 = -0.705, just above the chimney's foot at -0.7. Moved further out, the foot would
  // show.
  p.Rect(0.18, -0.92, 0.1, 0.22).Paint(C(kStone));
  p.RoundRect(-0.42, -0.56, 0.84, 0.56, 0.03).Paint(look.main);
  p.Polygon({-0.5, -0.52, 0, -0.94, 0.5, -0.52}).Paint(look.accent);
  p.RoundRect(-0.1, -0.32, 0.2, 0.32, 0.05).Paint(C(kWood));
  p.Circle(0.05, -0.16, 0.015).Fill(kInk);
  Window(p, -0.34, -0.42, 0.17, 0.16);
  Window(p, 0.17, -0.42, 0.17, 0.16);
  p.Circle(0, -0.68, 0.06).Paint(C(kSky));
  if (look.variant == 2) {
    p.RoundRect(-0.38, -0.24, 0.24, 0.06, 0.02)
        .RoundRect(0.14, -0.24, 0.24, 0.06, 0.02)
        .Paint(C(kLeaf));
    p.Circle(-0.32, -0.25, 0.025)
        .Circle(-0.22, -0.25, 0.025)
        .Circle(0.2, -0.25, 0.025)
        .Circle(0.3, -0.25, 0.025);
    p.Fill(C(kPink));
  }
}

void Wheel(Pen& p, double x, double r) {
  // The centre lies one radius above the ground, so a wheel of any size touches y = 0.
  p.Circle(x, -r, r).Paint(C(kCharcoal));
  p.Circle(x, -r, r * 0.45).Paint(C(kStone));
}

void Car(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.62);
  // The branches differ in body and windows only. Both bodies end at y = -0.2 and are about
  // equally long, because the lamps, bumper and wheels below are placed once for both.
  if (look.variant == 1) {
    p.MoveTo(-0.62, -0.2)
        .LineTo(-0.62, -0.46)
        .CurveTo(-0.62, -0.5, -0.6, -0.52, -0.56, -0.52)
        .LineTo(-0.26, -0.52);
    p.CurveTo(-0.2, -0.8, 0.14, -0.82, 0.22, -0.52)
        .LineTo(0.52, -0.5)
        .CurveTo(0.62, -0.48, 0.64, -0.4, 0.64, -0.2);
    p.Close().Paint(look.main);
    p.MoveTo(-0.18, -0.54).CurveTo(-0.14, -0.72, 0.08, -0.72, 0.14, -0.54).Close().Paint(C(kSky));
  } else {
    p.MoveTo(-0.64, -0.2)
        .LineTo(-0.64, -0.42)
        .CurveTo(-0.64, -0.48, -0.6, -0.5, -0.52, -0.5)
        .LineTo(-0.36, -0.5);
    p.LineTo(-0.22, -0.76).LineTo(0.24, -0.76).LineTo(0.38, -0.5).LineTo(0.54, -0.5);
    p.CurveTo(0.62, -0.5, 0.64, -0.44, 0.64, -0.2).Close().Paint(look.main);
    p.Polygon({-0.3, -0.52, -0.2, -0.7, -0.03, -0.7, -0.03, -0.52})
        .Polygon({0.03, -0.52, 0.03, -0.7, 0.2, -0.7, 0.3, -0.52});
    p.Paint(C(kSky));
  }
  p.RoundRect(0.52, -0.44, 0.1, 0.06, 0.02).Paint(C(kYellow));
  p.RoundRect(-0.64, -0.42, 0.06, 0.06, 0.02).Paint(C(kRed));
  p.RoundRect(-0.66, -0.24, 1.32, 0.08, 0.04).Paint(look.accent);
  // The wheels come last and rise to -0.3, so they cover the bumper and the lower edge of the
  // body.
  Wheel(p, -0.36, 0.15);
  Wheel(p, 0.36, 0.15);
}

void Bus(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.8);
  p.RoundRect(-0.8, -0.9, 1.6, 0.76, 0.1).Paint(look.main);
  // The windows are 0.24 wide at steps of 0.32 and end at 0.5, clear of the front pane that starts
  // at 0.58.
  for (int i = 0; i < 4; ++i) p.RoundRect(-0.7 + i * 0.32, -0.8, 0.24, 0.24, 0.04);
  p.Paint(C(kSky));
  p.RoundRect(0.58, -0.8, 0.16, 0.44, 0.04).Paint(C(kSky));
  p.Rect(-0.8, -0.46, 1.6, 0.08).Fill(look.accent);
  p.RoundRect(0.7, -0.3, 0.1, 0.06, 0.02).Paint(C(kYellow));
  Wheel(p, -0.48, 0.15);
  Wheel(p, 0.44, 0.15);
}

void Truck(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.72);
  // The load box takes the accent and the cab the main colour. A gap from 0.22 to 0.26 separates
  // them, and the dark bar painted later bridges it.
  p.RoundRect(-0.74, -0.86, 0.96, 0.66, 0.05).Paint(look.accent);
  p.MoveTo(0.26, -0.2)
      .LineTo(0.26, -0.66)
      .LineTo(0.52, -0.66)
      .LineTo(0.72, -0.42)
      .LineTo(0.72, -0.2)
      .Close();
  p.Paint(look.main);
  p.Polygon({0.32, -0.6, 0.5, -0.6, 0.64, -0.42, 0.32, -0.42}).Paint(C(kSky));
  p.RoundRect(-0.76, -0.26, 1.5, 0.08, 0.03).Paint(C(kCharcoal));
  Wheel(p, -0.48, 0.15);
  Wheel(p, -0.16, 0.15);
  Wheel(p, 0.46, 0.15);
}

void StreetLamp(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.1, -0.08, 0.2, 0.08, 0.03).Paint(look.main);
  p.MoveTo(0, -0.06).LineTo(0, -0.78).StrokeOutlined(look.main, 0.05);
  // The see-through glow is filled before the lamp glass, so the glass keeps its full colour.
  p.Circle(0, -0.86, 0.14).Fill(C(kYellow).WithAlpha(0.35));
  p.Polygon({-0.1, -0.78, 0.1, -0.78, 0.07, -0.94, -0.07, -0.94}).Paint(C(kButter));
  p.Polygon({-0.13, -0.93, 0.13, -0.93, 0, -1.0}).Paint(look.main);
}

void TrafficLight(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, 0).LineTo(0, -0.5).StrokeOutlined(C(kCharcoal), 0.05);
  p.RoundRect(-0.13, -1.0, 0.26, 0.56, 0.07).Paint(look.main);
  const std::uint32_t lights[] = {kRed, kYellow, kGreen};
  for (int i = 0; i < 3; ++i) {
    // The variant is the index of the lit lamp, counted from the top: 0 red, 1 yellow, 2 green.
    // The others are darkened. This is why the table gives the traffic light 3 variants; a value
    // outside 0 to 2 would light none.
    p.Circle(0, -0.9 + i * 0.18, 0.06)
        .Paint(i == look.variant ? C(lights[i]) : C(lights[i]).Darker(0.55));
  }
}

void Hydrant(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.28);
  // The crossbar is painted before the barrel, which hides its middle and leaves a stub of 0.1 on
  // each side.
  p.RoundRect(-0.3, -0.56, 0.6, 0.12, 0.05).Paint(look.main);
  p.RoundRect(-0.2, -0.7, 0.4, 0.7, 0.06).Paint(look.main);
  // The cap peaks at (-2 * 0.7 - 6 * 0.92) / 8 = -0.865, lower than its control points suggest.
  p.MoveTo(-0.2, -0.7).CurveTo(-0.2, -0.92, 0.2, -0.92, 0.2, -0.7).Close().Paint(look.main);
  p.RoundRect(-0.24, -0.12, 0.48, 0.12, 0.03).Paint(look.accent);
  p.Circle(0, -0.5, 0.06).Paint(look.accent);
}

void Mailbox(Pen& p, const ObjectLook& look) {
  p.Rect(-0.05, -0.5, 0.1, 0.5).Paint(C(kWood));
  p.MoveTo(-0.36, -0.5)
      .LineTo(-0.36, -0.78)
      .CurveTo(-0.36, -0.98, 0.36, -0.98, 0.36, -0.78)
      .LineTo(0.36, -0.5);
  p.Close().Paint(look.main);
  // Staff and flag are one open stroke. Its last point lies on the staff again, so no Close is
  // needed.
  p.MoveTo(0.2, -0.78)
      .LineTo(0.2, -1.0)
      .LineTo(0.34, -0.96)
      .LineTo(0.2, -0.9)
      .Stroke(look.accent, 0.04);
  p.RoundRect(-0.18, -0.74, 0.26, 0.05, 0.02).Fill(look.main.Darker(0.4));
}

void Bench(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.66);
  for (double x : {-0.5, 0.5}) p.Rect(x - 0.04, -0.42, 0.08, 0.42);
  p.Paint(C(kCharcoal));
  // The two back slats stay in the path and are painted together with the seat on the next line.
  for (int i = 0; i < 2; ++i) p.RoundRect(-0.68, -0.92 + i * 0.18, 1.36, 0.12, 0.04);
  p.RoundRect(-0.7, -0.48, 1.4, 0.12, 0.04).Paint(look.main);
}

void RoadSign(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, 0).LineTo(0, -0.6).StrokeOutlined(C(kStone), 0.05);
  if (look.variant == 0) {
    p.Circle(0, -0.76, 0.22).Paint(look.main);
    p.RoundRect(-0.13, -0.8, 0.26, 0.08, 0.02).Fill(C(kSnow));
  } else {
    p.Polygon({0, -1.0, 0.24, -0.58, -0.24, -0.58}).Paint(look.main);
    // The smaller white triangle leaves a border of the main colour around it.
    p.Polygon({0, -0.88, 0.13, -0.64, -0.13, -0.64}).Fill(C(kSnow));
    p.RoundRect(-0.015, -0.82, 0.03, 0.1, 0.015).Circle(0, -0.68, 0.02).Fill(kInk);
  }
}

void Bicycle(Pen& p, const ObjectLook& look) {
  // The radius 0.24 plus half the stroke width, 0.02, equals the centre height of 0.26, so the
  // tyres rest on the ground.
  for (double x : {-0.42, 0.42}) p.Circle(x, -0.26, 0.24).StrokeOutlined(C(kCharcoal), 0.04);
  // The line runs from the rear hub to the pedals, up to the front, back to the saddle post and
  // down to the pedals. The next statement adds the rear stay and the fork, and one stroke draws
  // the whole frame.
  p.MoveTo(-0.42, -0.26)
      .LineTo(-0.08, -0.26)
      .LineTo(0.28, -0.56)
      .LineTo(-0.22, -0.56)
      .LineTo(-0.08, -0.26);
  p.MoveTo(-0.42, -0.26).LineTo(-0.22, -0.56).MoveTo(0.42, -0.26).LineTo(0.26, -0.7);
  p.StrokeOutlined(look.main, 0.05);
  p.MoveTo(0.2, -0.72).LineTo(0.34, -0.7).StrokeOutlined(C(kCharcoal), 0.04);
  p.RoundRect(-0.32, -0.66, 0.2, 0.06, 0.03).Paint(C(kCharcoal));
  p.Circle(-0.08, -0.26, 0.05).Paint(look.accent);
}

void TrashBin(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.28);
  p.Polygon({-0.28, -0.76, 0.28, -0.76, 0.22, 0, -0.22, 0}).Paint(look.main);
  // The upper ends are spread by 1.2, so the ribs lean outwards like the sides of the bin.
  for (double x : {-0.12, 0.0, 0.12}) p.MoveTo(x * 1.2, -0.68).LineTo(x, -0.08);
  p.Line(look.main.Darker(0.3));
  p.RoundRect(-0.32, -0.86, 0.64, 0.1, 0.04).Paint(look.main.Darker(0.1));
  p.RoundRect(-0.08, -0.92, 0.16, 0.06, 0.03).Paint(look.main.Darker(0.1));
}

void TrafficCone(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.36, -0.08, 0.72, 0.08, 0.03).Paint(look.main);
  p.Polygon({-0.26, -0.08, 0.26, -0.08, 0.06, -0.9, -0.06, -0.9}).Paint(look.main);
  // The bands need no clip because they are slightly narrower than the cone. At y = -0.3 the
  // cone's half-width is 0.26 - 0.2 * 0.22 / 0.82, about 0.206, against 0.2 for the band. A
  // slimmer cone needs slimmer bands.
  p.Polygon({-0.2, -0.3, 0.2, -0.3, 0.16, -0.44, -0.16, -0.44})
      .Polygon({-0.12, -0.58, 0.12, -0.58, 0.09, -0.7, -0.09, -0.7});
  p.Fill(C(kSnow));
}

void ShopStall(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.64);
  for (double x : {-0.56, 0.56}) p.Rect(x - 0.03, -0.86, 0.06, 0.86);
  p.Paint(C(kWood));
  p.RoundRect(-0.64, -0.4, 1.28, 0.4, 0.04).Paint(C(kWood));
  p.Rect(-0.64, -0.4, 1.28, 0.06).Fill(C(kWood).Darker(0.25));
  for (int i = 0; i < 4; ++i) p.Circle(-0.42 + i * 0.28, -0.45, 0.09);
  p.Paint(look.accent);
  p.MoveTo(-0.68, -0.8)
      .LineTo(-0.6, -1.0)
      .LineTo(0.6, -1.0)
      .LineTo(0.68, -0.8)
      .Close()
      .Paint(look.main);
  // The awning has six strips, 0.2 wide at the top (1.2 / 6) and 0.227 at the bottom (1.36 / 6).
  // Strips 0, 2 and 4 turn white, and the main colour shows between them.
  for (int i = 0; i < 6; ++i) {
    if (i % 2 == 0)
      p.Polygon({-0.68 + i * 0.227, -0.8, -0.6 + i * 0.2, -1.0, -0.4 + i * 0.2, -1.0,
                 -0.453 + i * 0.227, -0.8});
  }
  p.Fill(C(kSnow));
  // Each half circle hangs below one strip: the first centre is -0.68 + 0.113 = -0.567, and the
  // radius is half of 0.227. A change in the awning's width has to reach these numbers too.
  for (int i = 0; i < 6; ++i) p.Arc(-0.567 + i * 0.227, -0.8, 0.113, 0, 180);
  p.Paint(look.main);
}

}  // namespace

// Fields are matched by position. The first number is about the drawn width for a height of 1: the
// car spans -0.66 to 0.66, or 1.32, and has 1.35. The count after the colour lists must agree with
// the drawing function, as with 3 for House and TrafficLight and 2 for Car and RoadSign.
std::vector<ObjectKind> TownKinds() {
  return {
      {"house",
       1.0,
       false,
       {kCoral, kButter, kMint, kSky, kLavender, kPeach, kRose},
       {kRed, kTeal, kBlue, kBrown, kPurple},
       3,
       House},
      {"car",
       1.35,
       true,
       {kRed, kBlue, kYellow, kTeal, kOrange, kPink, kPurple},
       {kCharcoal, kStone},
       2,
       Car},
      {"bus", 1.65, true, {kYellow, kRed, kTeal}, {kSnow, kCharcoal}, 1, Bus, false, 1.05},
      {"truck",
       1.55,
       true,
       {kRed, kBlue, kGreen, kOrange},
       {kStone, kSnow, kButter},
       1,
       Truck,
       false,
       1.05},
      {"street lamp",
       0.3,
       false,
       {kCharcoal, kTeal, kDarkWood},
       {kYellow},
       1,
       StreetLamp,
       false,
       1.4},
      {"traffic light", 0.3, false, {kCharcoal, kYellow}, {kCharcoal}, 3, TrafficLight, false, 1.3},
      {"hydrant", 0.65, false, {kRed, kYellow}, {kStone, kCharcoal}, 1, Hydrant, false, 0.7},
      {"mailbox",
       0.75,
       false,
       {kBlue, kRed, kTeal, kYellow},
       {kRed, kYellow},
       1,
       Mailbox,
       false,
       0.9},
      {"bench", 1.4, false, {kWood, kTeal, kGreen, kRed}, {kCharcoal}, 1, Bench, false, 0.8},
      {"road sign", 0.5, false, {kRed, kBlue}, {kSnow}, 2, RoadSign, false, 1.1},
      {"bicycle",
       1.4,
       true,
       {kRed, kTeal, kBlue, kPurple, kYellow},
       {kCharcoal},
       1,
       Bicycle,
       false,
       0.85},
      {"trash bin",
       0.66,
       false,
       {kGreen, kBlue, kStone, kTeal},
       {kCharcoal},
       1,
       TrashBin,
       false,
       0.8},
      {"traffic cone", 0.72, false, {kOrange, 0xf25c3c}, {kSnow}, 1, TrafficCone, false, 0.6},
      {"stall",
       1.4,
       false,
       {kRed, kTeal, kBlue, kOrange, kPink},
       {kOrange, kRed, kYellow, kGreen},
       1,
       ShopStall,
       false,
       1.3},
  };
}

}  // namespace art

}  // namespace levelgen
