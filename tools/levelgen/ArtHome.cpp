/*
 * Draws household things and toys as layered vector shapes and returns the table through which
 * they are picked by name, colours and variant count. A function works from back to front: parts
 * that join the body, such as handles, spouts and limbs, mostly come first, so the body hides
 * their cut ends, and surface details follow. Coordinates start at the ground, y = 0, and go
 * negative upwards. Child pens share the path of the pen they come from, so shapes built in
 * several turned frames can be painted with one call on the parent.
 */
#include <cmath>

#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

// Needed for palette names and literals such as 0xe3f1f4, which are plain numbers. kInk and kWhite
// are Colour objects already, which is why the code calls WithAlpha on them without this helper.
Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

// The handle's ends at x = 0.26 lie inside the body, whose right side is at 0.3, so the body is
// painted second to cover them. The body is centred on x = -0.02, not 0, and the opening at the
// top uses the same centre. Variant 1 gets dots, and other values get a heart.
void Mug(Pen& p, const ObjectLook& look) {
  p.MoveTo(0.26, -0.62)
      .CurveTo(0.56, -0.62, 0.56, -0.22, 0.26, -0.24)
      .StrokeOutlined(look.main, 0.08);
  p.RoundRect(-0.34, -0.8, 0.64, 0.8, 0.1).Paint(look.main);
  p.Ellipse(-0.02, -0.8, 0.3, 0.05).Fill(look.main.Darker(0.35));
  if (look.variant == 1) {
    p.Circle(-0.14, -0.44, 0.07)
        .Circle(0.1, -0.5, 0.06)
        .Circle(-0.02, -0.26, 0.06)
        .Fill(look.accent);
  } else {
    p.MoveTo(-0.08, -0.5)
        .CurveTo(-0.2, -0.6, -0.12, -0.72, -0.02, -0.62)
        .CurveTo(0.08, -0.72, 0.16, -0.6, 0.04, -0.5);
    p.LineTo(-0.02, -0.44).Close().Fill(look.accent);
  }
  p.MoveTo(-0.12, -0.86).CurveTo(-0.04, -0.92, -0.2, -0.98, -0.1, -1.02).Line(kInk.WithAlpha(0.35));
  p.MoveTo(0.08, -0.86).CurveTo(0.16, -0.92, 0.0, -0.98, 0.1, -1.02).Line(kInk.WithAlpha(0.35));
}

// The spout starts inside the body ellipse and is hidden there by the later paint.
void Teapot(Pen& p, const ObjectLook& look) {
  p.MoveTo(0.3, -0.36).CurveTo(0.44, -0.4, 0.5, -0.56, 0.62, -0.64).StrokeOutlined(look.main, 0.09);
  p.MoveTo(-0.3, -0.56)
      .CurveTo(-0.58, -0.6, -0.58, -0.2, -0.3, -0.24)
      .StrokeOutlined(look.main, 0.07);
  p.Ellipse(0, -0.36, 0.36, 0.34).Paint(look.main);
  p.Ellipse(0, -0.66, 0.2, 0.06).Paint(look.main.Darker(0.1));
  p.Circle(0, -0.74, 0.05).Paint(look.accent);
  // The band is exactly as wide as the body at its widest point, y = -0.36, and straddles that
  // height. Moved up or down without being narrowed, it would stick out past the curved sides.
  p.RoundRect(-0.36, -0.4, 0.72, 0.08, 0.04).Fill(look.accent);
  Shine(p, -0.14, -0.52, 0.07, 0.04);
  p.Ellipse(0, -0.02, 0.22, 0.03).Paint(look.main.Darker(0.1));
}

// Layers go from glass to contents to label to lid. The contents are inset by 0.04 at the sides
// and the bottom, and stop at y = -0.56, which leaves a strip of empty glass below the lid.
void Jar(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.3, -0.76, 0.6, 0.76, 0.12).Paint(C(0xe3f1f4));
  p.RoundRect(-0.26, -0.56, 0.52, 0.52, 0.1).Fill(look.main);
  p.RoundRect(-0.2, -0.42, 0.4, 0.2, 0.04).Paint(C(kCream));
  p.RoundRect(-0.27, -0.9, 0.54, 0.16, 0.05).Paint(look.accent);
  Shine(p, -0.18, -0.62, 0.04, 0.08);
}

// The two side grips reach 0.06 into the body, which is painted after them and hides the overlap.
// The lid is slightly wider than the body, 0.44 against 0.42 from the middle.
void CookingPot(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.56, -0.58, 0.2, 0.08, 0.04)
      .RoundRect(0.36, -0.58, 0.2, 0.08, 0.04)
      .Paint(C(kCharcoal));
  p.RoundRect(-0.42, -0.62, 0.84, 0.62, 0.1).Paint(look.main);
  p.Ellipse(0, -0.64, 0.44, 0.07).Paint(look.main.Darker(0.1));
  p.Ellipse(0, -0.72, 0.08, 0.04).Paint(C(kCharcoal));
  Shine(p, -0.22, -0.4, 0.06, 0.1);
}

// The outline goes down the left side, along the base and up the right side, with the shoulders as
// mirror images. The cap overlaps the neck by 0.02 and so hides its flat top edge. The label is as
// wide as the bottle and fits because the sides are straight from y = -0.5 to -0.04.
void Bottle(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.08, -0.92)
      .LineTo(-0.08, -0.74)
      .CurveTo(-0.2, -0.66, -0.2, -0.6, -0.2, -0.5)
      .LineTo(-0.2, -0.04);
  p.CurveTo(-0.2, 0, -0.16, 0, -0.14, 0).LineTo(0.14, 0).CurveTo(0.16, 0, 0.2, 0, 0.2, -0.04);
  p.LineTo(0.2, -0.5).CurveTo(0.2, -0.6, 0.2, -0.66, 0.08, -0.74).LineTo(0.08, -0.92).Close();
  p.Paint(look.main);
  p.RoundRect(-0.1, -1.0, 0.2, 0.1, 0.03).Paint(look.accent);
  p.RoundRect(-0.2, -0.4, 0.4, 0.2, 0.02).Fill(C(kCream));
  Shine(p, -0.12, -0.56, 0.025, 0.08);
}

// The marks are placed by turning a child frame in steps of 30 degrees about the centre and
// drawing at the same spot, 0.3 above it. Those at multiples of 90 degrees are twice as large.
void Clock(Pen& p, const ObjectLook& look) {
  p.Circle(0, -0.5, 0.46).Paint(look.main);
  p.Circle(0, -0.5, 0.37).Paint(C(kCream));
  for (int i = 0; i < 12; ++i)
    p.Child(0, -0.5, 1, i * 30).Circle(0, -0.3, i % 3 == 0 ? 0.03 : 0.015);
  p.Fill(kInk);
  // Angles count from twelve o'clock. Variant 0 gives hour 60 and minute 0, which reads as two
  // o'clock; variant 1 gives hour 180 and minute 90, with the hands on six and three. The hour
  // hand stays on a whole hour whatever the minutes are.
  const double hour = 30.0 * (look.variant * 4 + 2), minute = 90.0 * look.variant;
  p.Child(0, -0.5, 1, hour).MoveTo(0, 0).LineTo(0, -0.18).Stroke(kInk, 0.04);
  p.Child(0, -0.5, 1, minute).MoveTo(0, 0).LineTo(0, -0.27).Stroke(look.accent, 0.03);
  // Comes last so that it covers the point where the two hands meet.
  p.Circle(0, -0.5, 0.03).Fill(kInk);
}

// The stems all start at (0, -0.5), below the vase's rim at -0.58, so the vase must be painted
// after them to make the flowers stand inside it.
void Vase(Pen& p, const ObjectLook& look) {
  // Pairs of x and y for the three flower heads. Stems, petals and centres all read these numbers,
  // so moving a head here moves the whole flower.
  const double heads[] = {-0.2, -0.82, 0.0, -0.96, 0.2, -0.8};
  for (int i = 0; i < 3; ++i) p.MoveTo(0, -0.5).LineTo(heads[2 * i], heads[2 * i + 1]);
  p.StrokeOutlined(C(kLeaf), 0.03);
  // Builds 15 petals, five around each head at steps of 72 degrees, and leaves them in the path
  // for one Paint. The yellow centres need a second pass because they have another colour.
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 5; ++k)
      p.Child(heads[2 * i], heads[2 * i + 1], 1, k * 72).Circle(0, -0.055, 0.05);
  }
  p.Paint(look.accent);
  for (int i = 0; i < 3; ++i) p.Circle(heads[2 * i], heads[2 * i + 1], 0.035);
  p.Fill(C(kYellow));
  p.MoveTo(-0.1, -0.58)
      .CurveTo(-0.1, -0.46, -0.28, -0.4, -0.28, -0.2)
      .CurveTo(-0.28, -0.06, -0.18, 0, 0, 0);
  p.CurveTo(0.18, 0, 0.28, -0.06, 0.28, -0.2).CurveTo(0.28, -0.4, 0.1, -0.46, 0.1, -0.58).Close();
  p.Paint(look.main);
  Shine(p, -0.14, -0.24, 0.04, 0.07);
}

void Books(Pen& p, const ObjectLook& look) {
  const Colour colours[] = {look.main, look.accent, look.main.Lighter(0.35)};
  const double widths[] = {0.9, 0.78, 0.84};
  for (int i = 0; i < 3; ++i) {
    // Books are 0.24 high at a pitch of 0.26, which leaves a gap of 0.02. Their upper edges lie at
    // y = -0.26, -0.52 and -0.78, and the middle one is pushed 0.05 to the right.
    const double y = -0.26 * (i + 1), w = widths[i], x = -w / 2 + (i == 1 ? 0.05 : 0);
    p.RoundRect(x, y, w, 0.24, 0.04).Paint(colours[i]);
    p.Rect(x + w - 0.14, y + 0.05, 0.08, 0.14).Fill(C(kCream));
  }
  // The fourth book lies tilted on the pile. Its frame starts at y = -0.78, the top of the third
  // book, so a change in the number or pitch of books must be carried over to this value.
  p.Child(0.06, -0.78, 1, -6).RoundRect(-0.3, -0.2, 0.6, 0.2, 0.04).Paint(C(kTeal));
}

// The pole runs 0.06 up into the shade, which is painted later and hides its end. The dark band
// reaches 0.3 to either side, just within the sloping shade at that height.
void Lamp(Pen& p, const ObjectLook& look) {
  p.Ellipse(0, -0.04, 0.24, 0.05).Paint(look.accent);
  p.MoveTo(0, -0.06).LineTo(0, -0.56).StrokeOutlined(look.accent, 0.05);
  p.Polygon({-0.34, -0.5, 0.34, -0.5, 0.2, -0.94, -0.2, -0.94}).Paint(look.main);
  p.Rect(-0.3, -0.62, 0.6, 0.05).Fill(look.main.Darker(0.15));
}

// The hill closes along y = -0.18 between x = -0.36 and 0.36, the lower edge of the picture, so it
// fills the corners without a clip. Resizing the picture means moving those points too.
void PictureFrame(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.46, -0.92, 0.92, 0.84, 0.05).Paint(look.main);
  p.Rect(-0.36, -0.82, 0.72, 0.64).Paint(C(kSky));
  p.MoveTo(-0.36, -0.18)
      .LineTo(-0.12, -0.52)
      .LineTo(0.04, -0.32)
      .LineTo(0.16, -0.44)
      .LineTo(0.36, -0.18)
      .Close();
  p.Paint(C(kLeaf));
  p.Circle(0.2, -0.66, 0.07).Paint(look.accent);
}

// Ears, arms and legs come before the body and head, which cover the places where they join. The
// lighter belly and the muzzle go on top of their parts, then the face, and the bow last, over the
// neck.
void TeddyBear(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.3);
  p.Circle(-0.19, -0.86, 0.09).Circle(0.19, -0.86, 0.09).Paint(look.main);
  p.Circle(-0.19, -0.86, 0.045).Circle(0.19, -0.86, 0.045).Fill(look.main.Darker(0.2));
  p.Ellipse(-0.26, -0.36, 0.08, 0.13).Ellipse(0.26, -0.36, 0.08, 0.13).Paint(look.main);
  p.Ellipse(-0.14, -0.08, 0.1, 0.08).Ellipse(0.14, -0.08, 0.1, 0.08).Paint(look.main);
  p.Ellipse(0, -0.3, 0.22, 0.26).Paint(look.main);
  p.Ellipse(0, -0.28, 0.12, 0.15).Fill(look.main.Lighter(0.35));
  p.Circle(0, -0.7, 0.22).Paint(look.main);
  p.Ellipse(0, -0.63, 0.09, 0.07).Paint(look.main.Lighter(0.35));
  p.Ellipse(0, -0.66, 0.035, 0.025).Fill(kInk);
  Eye(p, -0.08, -0.75, 0.03);
  Eye(p, 0.08, -0.75, 0.03);
  // The outline passes through (0, -0.46) twice, which pinches it into the two triangles of a bow.
  p.MoveTo(-0.12, -0.5)
      .LineTo(0, -0.46)
      .LineTo(0.12, -0.5)
      .LineTo(0.12, -0.42)
      .LineTo(0, -0.46)
      .LineTo(-0.12, -0.42);
  p.Close().Paint(look.accent);
}

void ToyBall(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.34);
  p.Circle(0, -0.46, 0.44).Paint(look.main);
  // Painting used up the circle, so it is added again as a clip. The stripe is 0.5 high from its
  // middle and the band 1 wide, both larger than the ball's radius of 0.44 allows, and the clip
  // trims them to its round edge. The highlight waits until the clip has ended.
  p.Circle(0, -0.46, 0.44).ClipBegin();
  p.Ellipse(0, -0.46, 0.16, 0.5).Fill(look.accent);
  p.Rect(-0.5, -0.52, 1, 0.12).Fill(C(kSnow));
  p.ClipEnd();
  Shine(p, -0.2, -0.66, 0.08, 0.05);
}

void Blocks(Pen& p, const ObjectLook& look) {
  const Colour colours[] = {look.main, look.accent, C(kYellow)};
  // Pairs give the middle x and the top y of a block. With a side of 0.44, the lower two span y =
  // -0.48 to -0.04, and the third, from -0.96 to -0.52, rests above the gap between them.
  const double xy[] = {-0.26, -0.48, 0.24, -0.48, 0.0, -0.96};
  for (int i = 0; i < 3; ++i) {
    p.RoundRect(xy[2 * i] - 0.22, xy[2 * i + 1], 0.44, 0.44, 0.06).Paint(colours[i]);
    p.RoundRect(xy[2 * i] - 0.12, xy[2 * i + 1] + 0.1, 0.24, 0.24, 0.05)
        .Fill(kWhite.WithAlpha(0.55));
  }
}

// Body and head share one Paint so that they are treated as one shape. The bill starts at x =
// 0.32, inside the head's edge at 0.36, and therefore has to be painted after the head.
void RubberDuck(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.46, -0.36)
      .CurveTo(-0.46, -0.06, -0.2, 0, 0.06, 0)
      .CurveTo(0.36, 0, 0.46, -0.16, 0.42, -0.3);
  p.CurveTo(0.3, -0.34, 0.1, -0.36, -0.1, -0.34)
      .CurveTo(-0.3, -0.32, -0.4, -0.42, -0.46, -0.36)
      .Close();
  p.Circle(0.16, -0.56, 0.2).Paint(look.main);
  p.MoveTo(0.32, -0.56)
      .CurveTo(0.5, -0.6, 0.56, -0.52, 0.5, -0.46)
      .CurveTo(0.44, -0.46, 0.36, -0.46, 0.32, -0.5);
  p.Close().Paint(look.accent);
  p.MoveTo(-0.2, -0.28)
      .CurveTo(-0.06, -0.36, 0.16, -0.28, 0.1, -0.16)
      .CurveTo(-0.02, -0.1, -0.14, -0.14, -0.2, -0.28);
  p.Close().Paint(look.main.Darker(0.1));
  Eye(p, 0.2, -0.62, 0.035);
  Cheek(p, 0.18, -0.5, 0.04);
}

void Drum(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.14, -0.72)
      .LineTo(0.2, -0.98)
      .MoveTo(0.14, -0.72)
      .LineTo(-0.22, -0.96)
      .StrokeOutlined(C(kWood), 0.04);
  p.Circle(0.2, -0.98, 0.04).Circle(-0.22, -0.96, 0.04).Paint(C(kWood));
  p.RoundRect(-0.42, -0.64, 0.84, 0.6, 0.06).Paint(look.main);
  p.MoveTo(-0.42, -0.6);
  // The cord zigzags between y = -0.1 and -0.6 at x = -0.35, -0.21, -0.07, 0.07, 0.21 and 0.35,
  // and the next line ends it at the right side. The rim painted later covers the lower turns.
  for (int i = 0; i < 6; ++i) p.LineTo(-0.42 + (i + 0.5) * 0.14, i % 2 == 0 ? -0.1 : -0.6);
  p.LineTo(0.42, -0.1).Line(look.accent);
  p.Ellipse(0, -0.64, 0.42, 0.09).Paint(C(kCream));
  p.RoundRect(-0.44, -0.12, 0.88, 0.08, 0.03).Paint(look.accent);
}

// The legs reach 0.02 into the body, so the body is painted after them. The face is built in
// layers: head, dark screen, then the eyes, which use a fixed colour while the chest lights follow
// the accent.
void Robot(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.26);
  p.MoveTo(0, -0.86).LineTo(0, -0.96).Line(C(kCharcoal));
  p.Circle(0, -0.97, 0.04).Paint(look.accent);
  p.RoundRect(-0.14, -0.14, 0.1, 0.14, 0.03)
      .RoundRect(0.04, -0.14, 0.1, 0.14, 0.03)
      .Paint(C(kStone));
  p.RoundRect(-0.34, -0.5, 0.1, 0.26, 0.04).RoundRect(0.24, -0.5, 0.1, 0.26, 0.04).Paint(C(kStone));
  p.RoundRect(-0.24, -0.54, 0.48, 0.42, 0.08).Paint(look.main);
  p.Circle(-0.08, -0.36, 0.05).Circle(0.08, -0.36, 0.05).Fill(look.accent);
  p.RoundRect(-0.2, -0.86, 0.4, 0.3, 0.08).Paint(look.main);
  p.RoundRect(-0.15, -0.8, 0.3, 0.18, 0.05).Paint(C(kCharcoal));
  p.Circle(-0.07, -0.71, 0.035).Circle(0.07, -0.71, 0.035).Fill(C(kSky));
}

void SpinningTop(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, -0.78).LineTo(0, -0.96).StrokeOutlined(C(kWood), 0.06);
  p.MoveTo(-0.42, -0.56)
      .CurveTo(-0.4, -0.82, 0.4, -0.82, 0.42, -0.56)
      .CurveTo(0.36, -0.34, 0.1, -0.1, 0, 0);
  p.CurveTo(-0.1, -0.1, -0.36, -0.34, -0.42, -0.56).Close().Paint(look.main);
  // The same outline again, now as a clip for the two bands, which are drawn as plain rectangles
  // wider than the top. Keep both copies equal, or the bands will not end at the painted edge.
  p.MoveTo(-0.42, -0.56)
      .CurveTo(-0.4, -0.82, 0.4, -0.82, 0.42, -0.56)
      .CurveTo(0.36, -0.34, 0.1, -0.1, 0, 0);
  p.CurveTo(-0.1, -0.1, -0.36, -0.34, -0.42, -0.56).Close().ClipBegin();
  p.Rect(-0.5, -0.6, 1, 0.1).Rect(-0.5, -0.38, 1, 0.07).Fill(look.accent);
  p.ClipEnd();
}

// The two lower corners of the spout lie inside the sloping side of the body, so the body is
// painted over them. The outline of the body is symmetrical, with curved corners at the base.
void Kettle(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.2, -0.7)
      .CurveTo(-0.2, -0.98, 0.2, -0.98, 0.2, -0.7)
      .StrokeOutlined(C(kCharcoal), 0.05);
  p.Polygon({0.26, -0.34, 0.56, -0.6, 0.6, -0.54, 0.32, -0.2}).Paint(look.main);
  p.MoveTo(-0.26, -0.7).LineTo(0.26, -0.7).LineTo(0.4, -0.08).CurveTo(0.4, -0.02, 0.36, 0, 0.3, 0);
  p.LineTo(-0.3, 0).CurveTo(-0.36, 0, -0.4, -0.02, -0.4, -0.08).Close().Paint(look.main);
  p.Ellipse(0, -0.72, 0.1, 0.04).Paint(look.accent);
  Shine(p, -0.16, -0.44, 0.04, 0.12);
}

}  // namespace

// Mug and clock are the two rows with a variant count of 2, matching the two functions here that
// read look.variant. A function using a new variant needs a higher count in its row. Rows ending
// at the function, such as bottle and robot, take ObjectKind's defaults for the values left out.
std::vector<ObjectKind> HomeKinds() {
  return {
      {"mug",
       0.95,
       true,
       {kCoral, kSky, kMint, kButter, kLavender, kRose, kSnow},
       {kRed, kBlue, kPink, kTeal},
       2,
       Mug,
       false,
       0.75},
      {"teapot",
       1.25,
       true,
       {kSky, kRose, kMint, kButter, kSnow, kLavender},
       {kBlue, kPink, kTeal, kYellow},
       1,
       Teapot,
       false,
       0.85},
      {"jar",
       0.62,
       false,
       {kRed, kOrange, kYellow, kPurple, kPink},
       {kRed, kSnow, kTeal, kBlue},
       1,
       Jar,
       false,
       0.9},
      {"cooking pot",
       1.15,
       false,
       {kRed, kTeal, kOrange, kBlue, kStone},
       {kCharcoal},
       1,
       CookingPot,
       false,
       0.85},
      {"bottle",
       0.42,
       false,
       {kTeal, kLeaf, kSky, kCoral, kPurple},
       {kRed, kYellow, kSnow},
       1,
       Bottle},
      {"clock",
       0.95,
       false,
       {kCoral, kTeal, kYellow, kSky, kPink},
       {kRed, kBlue},
       2,
       Clock,
       false,
       0.9},
      {"vase",
       0.62,
       false,
       {kSky, kCoral, kLavender, kMint, kButter},
       {kPink, kRed, kPurple, kOrange},
       1,
       Vase},
      {"books",
       0.95,
       false,
       {kRed, kBlue, kPurple, kGreen, kOrange},
       {kYellow, kTeal, kPink},
       1,
       Books,
       false,
       0.85},
      {"lamp",
       0.7,
       false,
       {kButter, kRose, kMint, kSky, kCoral},
       {kWood, kCharcoal, kStone},
       1,
       Lamp,
       false,
       1.1},
      {"picture frame",
       0.95,
       false,
       {kWood, kYellow, kDarkWood, kCoral},
       {kYellow, kOrange, kRed},
       1,
       PictureFrame},
      {"teddy bear",
       0.7,
       false,
       {kWood, kBrown, kSand, kRose},
       {kRed, kBlue, kTeal, kPink},
       1,
       TeddyBear},
      {"toy ball",
       0.9,
       false,
       {kRed, kBlue, kYellow, kGreen, kPurple},
       {kYellow, kRed, kBlue, kTeal},
       1,
       ToyBall,
       false,
       0.8},
      {"blocks",
       0.98,
       false,
       {kRed, kBlue, kGreen, kPurple},
       {kTeal, kOrange, kPink},
       1,
       Blocks,
       false,
       0.95},
      {"rubber duck", 1.05, true, {kYellow, kButter, kPink}, {kOrange}, 1, RubberDuck, false, 0.7},
      {"drum", 0.9, false, {kRed, kBlue, kTeal, kPurple}, {kYellow, kSnow}, 1, Drum, false, 0.9},
      {"robot", 0.7, false, {kSky, kStone, kMint, kCoral}, {kRed, kYellow, kPink}, 1, Robot},
      {"spinning top",
       0.85,
       false,
       {kRed, kTeal, kPurple, kOrange},
       {kYellow, kSnow},
       1,
       SpinningTop,
       false,
       0.8},
      {"kettle",
       1.1,
       true,
       {kRed, kTeal, kButter, kStone, kSky},
       {kCharcoal},
       1,
       Kettle,
       false,
       0.9},
  };
}

}  // namespace art

}  // namespace levelgen
