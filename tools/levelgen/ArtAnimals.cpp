/*
 * Draws cartoon animals from simple vector shapes and lists them as object kinds for the level
 * generator. AnimalKinds puts each drawing function in a table with its name, proportions and
 * colours; the function then receives a Pen and the chosen ObjectLook. Shapes gather in the pen's
 * path until a call such as Paint, Fill, Line or Stroke draws them, so shapes meant to share a
 * colour are added first and drawn once. Later shapes cover earlier ones, which makes the order of
 * the calls part of each picture. The ground is at y = 0 and heights are negative, with most
 * figures about one unit tall.
 */
#include <cmath>

#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

// Palette constants are plain hex numbers, which the table below uses directly; drawing calls need
// them as a Colour. kInk and kWhite are colours already and go without it.
Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

// The inner ears of Cat and Rabbit keep this pink whatever the look's colours are.
constexpr Colour kPinkInner = Colour::Hex(0xf6b2c2);

// Both sides come from one set of numbers by flipping the sign of x, and a single Line call draws
// all four hairs. With y = -0.56 the upper hair rises from -0.56 to -0.59 and the lower one sinks
// from -0.535 to -0.525.
void Whiskers(Pen& p, double y) {
  for (double side : {-1.0, 1.0}) {
    p.MoveTo(side * 0.08, y).LineTo(side * 0.24, y - 0.03);
    p.MoveTo(side * 0.08, y + 0.025).LineTo(side * 0.24, y + 0.035);
  }
  p.Line(kInk.WithAlpha(0.6));
}

// The tail goes first so that the body hides its root. The body's top is at -0.5 and the head's
// lower edge at -0.4, so the two overlap and leave no gap at the neck.
void Cat(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.28);
  p.MoveTo(0.16, -0.06)
      .CurveTo(0.42, -0.08, 0.4, -0.36, 0.3, -0.48)
      .StrokeOutlined(look.main, 0.07);
  p.Ellipse(0, -0.25, 0.23, 0.25).Paint(look.main);
  p.Ellipse(0, -0.22, 0.12, 0.16).Fill(look.accent);
  p.Ellipse(-0.09, -0.02, 0.07, 0.04).Ellipse(0.09, -0.02, 0.07, 0.04).Paint(look.main);
  p.Circle(0, -0.62, 0.22);
  // The ears join the head's path and are painted with it. Their base corners lie just inside the
  // head: (-0.21, -0.68) is about 0.218 from its centre, against a radius of 0.22. A smaller head
  // would leave them detached.
  p.Polygon({-0.21, -0.68, -0.18, -0.94, -0.03, -0.8})
      .Polygon({0.21, -0.68, 0.18, -0.94, 0.03, -0.8});
  p.Paint(look.main);
  p.Polygon({-0.17, -0.76, -0.16, -0.88, -0.08, -0.8})
      .Polygon({0.17, -0.76, 0.16, -0.88, 0.08, -0.8});
  p.Fill(kPinkInner);
  // Three forehead stripes, drawn after the head so that they show. Their colour is derived from
  // the coat, so they follow any main colour.
  if (look.variant == 1) {
    p.MoveTo(-0.06, -0.83).LineTo(-0.04, -0.74).MoveTo(0, -0.84).LineTo(0, -0.75);
    p.MoveTo(0.06, -0.83).LineTo(0.04, -0.74).Stroke(look.main.Darker(0.3), 0.025);
  }
  Eye(p, -0.08, -0.64, 0.035);
  Eye(p, 0.08, -0.64, 0.035);
  p.Polygon({-0.025, -0.57, 0.025, -0.57, 0, -0.545}).Fill(C(kPink));
  p.Arc(-0.025, -0.54, 0.025, 20, 160).Arc(0.025, -0.54, 0.025, 20, 160).Line(kInk);
  Whiskers(p, -0.56);
}

// Unlike the cat's, these ears are painted after the head, in the accent colour, so they hang over
// its sides.
void Dog(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.3);
  p.MoveTo(0.18, -0.12)
      .CurveTo(0.36, -0.16, 0.38, -0.32, 0.34, -0.42)
      .StrokeOutlined(look.main, 0.07);
  p.Ellipse(0, -0.25, 0.24, 0.25).Paint(look.main);
  p.Ellipse(0, -0.22, 0.12, 0.15).Fill(C(kCream));
  p.Ellipse(-0.1, -0.02, 0.08, 0.045).Ellipse(0.1, -0.02, 0.08, 0.045).Paint(look.main);
  p.Circle(0, -0.62, 0.23).Paint(look.main);
  // Each ear is an oval in its own turned frame, placed at the side of the head. Its centre is
  // 0.04 below that point so that it hangs down, and the opposite angles mirror the pair.
  p.Child(-0.22, -0.66, 1, 18).Ellipse(0, 0.04, 0.07, 0.15);
  p.Child(0.22, -0.66, 1, -18).Ellipse(0, 0.04, 0.07, 0.15);
  p.Paint(look.accent);
  // The patch surrounds the right eye, whose centre is about 0.03 from its own. It has to be drawn
  // before the eyes or it would cover that one.
  if (look.variant == 1) p.Circle(0.1, -0.7, 0.08).Fill(look.accent);
  // The muzzle is the base for the nose, mouth and tongue, so it comes before them. The mouth line
  // ends at -0.51, where the tongue begins.
  p.Ellipse(0, -0.53, 0.11, 0.08).Paint(C(kCream));
  p.Ellipse(0, -0.57, 0.045, 0.03).Fill(kInk);
  p.MoveTo(0, -0.545).LineTo(0, -0.51).Line(kInk);
  p.RoundRect(-0.025, -0.51, 0.05, 0.06, 0.025).Paint(C(kPink));
  Eye(p, -0.09, -0.67, 0.035);
  Eye(p, 0.09, -0.67, 0.035);
}

// The ears are painted in one path with the head. They lean by -10 and 12, so they are not exact
// mirror images.
void Rabbit(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.22);
  p.Ellipse(0, -0.2, 0.2, 0.2).Paint(look.main);
  p.Ellipse(0, -0.17, 0.1, 0.12).Fill(C(kSnow));
  p.Ellipse(-0.08, -0.02, 0.07, 0.035).Ellipse(0.08, -0.02, 0.07, 0.035).Paint(look.main);
  p.Child(-0.08, -0.6, 1, -10).Ellipse(0, -0.2, 0.065, 0.2);
  p.Child(0.08, -0.6, 1, 12).Ellipse(0, -0.2, 0.065, 0.2);
  p.Circle(0, -0.5, 0.18).Paint(look.main);
  // These repeat the positions and angles of the outer ears to keep the pink centred in them. A
  // change to one pair has to be made in the other too.
  p.Child(-0.08, -0.6, 1, -10).Ellipse(0, -0.21, 0.03, 0.14);
  p.Child(0.08, -0.6, 1, 12).Ellipse(0, -0.21, 0.03, 0.14);
  p.Fill(kPinkInner);
  Eye(p, -0.07, -0.52, 0.03);
  Eye(p, 0.07, -0.52, 0.03);
  Cheek(p, -0.11, -0.45, 0.035);
  Cheek(p, 0.11, -0.45, 0.035);
  p.Circle(0, -0.46, 0.02).Fill(C(kPink));
  p.RoundRect(-0.025, -0.43, 0.05, 0.04, 0.01).Paint(C(kSnow));
}

void Fox(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.36);
  // Only builds the outline. It is needed twice, because painting uses up the path: once for the
  // fill and once as the clip for the white tip.
  auto tail = [&] {
    p.MoveTo(0.12, -0.06).CurveTo(0.5, -0.02, 0.52, -0.42, 0.36, -0.52);
    p.CurveTo(0.38, -0.3, 0.28, -0.18, 0.12, -0.16).Close();
  };
  tail();
  p.Paint(look.main);
  tail();
  p.ClipBegin();
  // The circle is centred near the end of the tail and reaches beyond it; the clip cuts it to the
  // tail's shape. The clip must end before the body is drawn, or the rest of the fox would be cut
  // as well.
  p.Circle(0.4, -0.52, 0.1).Fill(C(kSnow));
  p.ClipEnd();
  p.Ellipse(0, -0.24, 0.2, 0.24).Paint(look.main);
  p.Ellipse(0, -0.2, 0.1, 0.14).Fill(C(kSnow));
  // Head, ears and chin form one polygon, from the ear tips at -0.9 down to the chin at -0.44.
  p.Polygon(
      {-0.24, -0.62, -0.2, -0.9, -0.06, -0.74, 0.06, -0.74, 0.2, -0.9, 0.24, -0.62, 0, -0.44});
  p.Paint(look.main);
  // The white cheeks reuse the head's side corners and chin, so their outer edges match the head.
  // The chin point is listed twice, which makes the two cheeks meet there. Moving these corners in
  // one polygon means moving them in the other.
  p.Polygon({-0.24, -0.62, -0.1, -0.58, 0, -0.44, 0.1, -0.58, 0.24, -0.62, 0, -0.44})
      .Fill(C(kSnow));
  p.Polygon({-0.19, -0.74, -0.18, -0.84, -0.11, -0.76})
      .Polygon({0.19, -0.74, 0.18, -0.84, 0.11, -0.76});
  p.Fill(look.accent);
  p.Circle(0, -0.46, 0.03).Fill(kInk);
  Eye(p, -0.09, -0.63, 0.03);
  Eye(p, 0.09, -0.63, 0.03);
}

// The outline runs clockwise from the left side over both ear tufts to the base at y = 0 and back.
// The right half repeats the left with x negated, so edits need to be made on both sides.
void Owl(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.26, -0.3).CurveTo(-0.28, -0.7, -0.2, -0.94, -0.18, -0.96).LineTo(-0.08, -0.84);
  p.LineTo(0.08, -0.84).LineTo(0.18, -0.96).CurveTo(0.2, -0.94, 0.28, -0.7, 0.26, -0.3);
  p.CurveTo(0.26, -0.08, 0.14, 0, 0, 0).CurveTo(-0.14, 0, -0.26, -0.08, -0.26, -0.3).Close();
  p.Paint(look.main);
  p.Ellipse(0, -0.28, 0.15, 0.2).Fill(look.main.Lighter(0.45));
  // Three rows of two arcs form one path, and the Line call after the loop draws them all.
  for (double y : {-0.36, -0.26, -0.16}) p.Arc(-0.04, y, 0.04, 20, 160).Arc(0.05, y, 0.04, 20, 160);
  p.Line(look.main.Darker(0.25));
  p.Child(-0.27, -0.42, 1, 12).Ellipse(0, 0, 0.07, 0.17);
  p.Child(0.27, -0.42, 1, -12).Ellipse(0, 0, 0.07, 0.17);
  p.Paint(look.accent);
  p.Circle(-0.1, -0.66, 0.1).Circle(0.1, -0.66, 0.1).Paint(C(kSnow));
  Eye(p, -0.1, -0.66, 0.05);
  Eye(p, 0.1, -0.66, 0.05);
  p.Polygon({-0.04, -0.59, 0.04, -0.59, 0, -0.52}).Paint(C(kOrange));
  // The feet come last so that they lie over the body's lower edge. They are centred on the ground
  // line and reach 0.025 below it.
  p.Ellipse(-0.07, 0, 0.05, 0.025).Ellipse(0.07, 0, 0.05, 0.025).Paint(C(kOrange));
}

// Feet and wings are drawn before the body, which covers their inner parts and leaves the outer
// ones showing.
void Penguin(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.24);
  p.Ellipse(-0.09, -0.02, 0.09, 0.035).Ellipse(0.09, -0.02, 0.09, 0.035).Paint(C(kOrange));
  p.Child(-0.22, -0.45, 1, 20).Ellipse(0, 0, 0.06, 0.2);
  p.Child(0.22, -0.45, 1, -20).Ellipse(0, 0, 0.06, 0.2);
  p.Paint(look.main);
  // The right half is traced downwards and the left half back up, with mirrored control points.
  // Both meet at (0, -0.02).
  p.MoveTo(0, -0.96)
      .CurveTo(0.22, -0.96, 0.26, -0.6, 0.24, -0.3)
      .CurveTo(0.22, -0.06, 0.12, -0.02, 0, -0.02);
  p.CurveTo(-0.12, -0.02, -0.22, -0.06, -0.24, -0.3)
      .CurveTo(-0.26, -0.6, -0.22, -0.96, 0, -0.96)
      .Close();
  p.Paint(look.main);
  // The belly and the two face ovals overlap and are filled together, giving one white front.
  p.Ellipse(0, -0.36, 0.16, 0.3).Ellipse(-0.07, -0.7, 0.09, 0.12).Ellipse(0.07, -0.7, 0.09, 0.12);
  p.Fill(C(kSnow));
  Eye(p, -0.07, -0.72, 0.03);
  Eye(p, 0.07, -0.72, 0.03);
  p.Polygon({-0.05, -0.64, 0.05, -0.64, 0, -0.58}).Paint(C(kOrange));
  Cheek(p, -0.12, -0.62, 0.035);
  Cheek(p, 0.12, -0.62, 0.035);
  // The scarf is the only use of the accent, so without this variant the accent colour does not
  // alter the picture. Its hanging end starts at -0.52, within the band that runs from -0.55 to
  // -0.48, so the two parts join.
  if (look.variant == 1) {
    p.RoundRect(-0.2, -0.55, 0.4, 0.07, 0.03).Paint(look.accent);
    p.RoundRect(0.08, -0.52, 0.07, 0.18, 0.03).Paint(look.accent);
  }
}

void Frog(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.36);
  p.Ellipse(-0.22, -0.04, 0.14, 0.05).Ellipse(0.22, -0.04, 0.14, 0.05).Paint(look.main);
  // The eye bumps are part of the body's path. The white discs drawn later sit 0.02 higher with a
  // radius of 0.075, which keeps them inside the bumps' radius of 0.12.
  p.Ellipse(0, -0.3, 0.34, 0.28)
      .Circle(-0.18, -0.58, 0.12)
      .Circle(0.18, -0.58, 0.12)
      .Paint(look.main);
  p.Ellipse(0, -0.2, 0.2, 0.15).Fill(look.accent);
  p.Circle(-0.18, -0.6, 0.075).Circle(0.18, -0.6, 0.075).Fill(C(kSnow));
  Eye(p, -0.18, -0.6, 0.045);
  Eye(p, 0.18, -0.6, 0.045);
  p.Arc(0, -0.42, 0.14, 20, 160).Line(kInk);
  Cheek(p, -0.2, -0.38, 0.05);
  Cheek(p, 0.2, -0.38, 0.05);
}

void Hedgehog(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.45);
  p.MoveTo(-0.5, -0.08);
  // The spines zigzag over a half circle from 180 to 360 degrees, where the sine is negative and
  // so points up. Even steps use radius 0.44 and odd ones 0.52: step 11 is at 270 degrees and
  // gives the top spine at (-0.08, -0.62). The last step, 22, must stay even so that both ends
  // fall on the inner radius. The factor 1.05 widens the shape a little.
  for (int i = 0; i <= 22; ++i) {
    const double a = 180 + i * 180.0 / 22;
    const double r = i % 2 == 0 ? 0.44 : 0.52;
    const double rad = a * 3.14159265358979 / 180;
    p.LineTo(-0.08 + r * 1.05 * std::cos(rad), -0.1 + r * std::sin(rad));
  }
  p.Close().Paint(look.main);
  // The face covers the right end of the spines. Its tip at (0.52, -0.14) is also the centre of
  // the nose, so they move together.
  p.MoveTo(0.12, -0.08).CurveTo(0.14, -0.36, 0.3, -0.42, 0.52, -0.14);
  p.CurveTo(0.46, -0.06, 0.3, -0.04, 0.12, -0.08).Close().Paint(look.accent);
  p.Circle(0.52, -0.14, 0.04).Fill(kInk);
  Eye(p, 0.3, -0.24, 0.03);
  Cheek(p, 0.27, -0.14, 0.035);
  p.Ellipse(-0.22, -0.02, 0.06, 0.03)
      .Ellipse(0.12, -0.02, 0.06, 0.03)
      .Paint(look.accent.Darker(0.2));
}

// The soft body is one closed outline that rises on the right into the neck. It is painted before
// the shell, which rests on top of it.
void Snail(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.5, 0).CurveTo(-0.4, -0.14, 0.2, -0.12, 0.34, -0.2).LineTo(0.38, -0.42);
  p.CurveTo(0.48, -0.44, 0.52, -0.36, 0.5, -0.2).CurveTo(0.5, -0.06, 0.4, 0, 0.3, 0).Close();
  p.Paint(look.accent);
  p.MoveTo(0.4, -0.42)
      .LineTo(0.36, -0.62)
      .MoveTo(0.46, -0.42)
      .LineTo(0.5, -0.6)
      .Line(look.accent.Outline());
  p.Circle(0.36, -0.63, 0.03).Circle(0.5, -0.61, 0.03).Fill(kInk);
  p.Circle(-0.08, -0.34, 0.3).Paint(look.main);
  p.MoveTo(-0.08, -0.34);
  // Both the angle and the radius grow with each step, which gives a spiral. The last step, 39,
  // has a radius of 0.234 and an angle of 17.55 radians, nearly three turns. The radius has to
  // stay below the shell's 0.3; more steps or faster growth would draw the line outside it.
  for (int i = 0; i < 40; ++i) {
    const double a = i * 0.45, r = 0.006 * i;
    p.LineTo(-0.08 + r * std::cos(a), -0.34 + r * std::sin(a));
  }
  p.Line(look.main.Darker(0.35));
  Eye(p, 0.44, -0.3, 0.025);
}

void Ladybug(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.06, -0.82).CurveTo(-0.1, -0.92, -0.16, -0.96, -0.2, -0.96);
  p.MoveTo(0.06, -0.82).CurveTo(0.1, -0.92, 0.16, -0.96, 0.2, -0.96).Line(C(kBlack));
  // Each line is a pair of legs running right across the body. The body is painted later and hides
  // the middle; at its widest it reaches 0.36, so about 0.06 of a leg shows on each side.
  for (double y : {-0.55, -0.38, -0.2}) p.MoveTo(-0.42, y).LineTo(0.42, y);
  p.Stroke(C(kBlack), 0.035);
  p.Circle(0, -0.76, 0.14).Paint(C(kBlack));
  p.Ellipse(0, -0.4, 0.36, 0.36).Paint(look.main);
  p.MoveTo(0, -0.76).LineTo(0, -0.04).Line(C(kBlack));
  // The spots go on after the wing line, all six in one fill.
  p.Circle(-0.17, -0.54, 0.06).Circle(0.17, -0.54, 0.06).Circle(-0.2, -0.28, 0.055);
  p.Circle(0.2, -0.28, 0.055).Circle(-0.06, -0.14, 0.04).Circle(0.06, -0.14, 0.04);
  p.Fill(look.accent);
  Shine(p, -0.15, -0.66, 0.07, 0.04);
}

void Duck(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.38);
  p.MoveTo(-0.44, -0.42)
      .CurveTo(-0.46, -0.1, -0.2, 0, 0.06, 0)
      .CurveTo(0.36, 0, 0.46, -0.16, 0.4, -0.34);
  p.CurveTo(0.3, -0.36, 0.1, -0.38, -0.1, -0.36).LineTo(-0.44, -0.42).Close();
  // The head joins the open body path, so both are painted together. The beak starts at x = 0.34,
  // inside the head's edge at 0.37, to leave no gap.
  p.Circle(0.2, -0.6, 0.17).Paint(look.main);
  p.MoveTo(0.34, -0.6).CurveTo(0.5, -0.62, 0.56, -0.56, 0.5, -0.52).LineTo(0.34, -0.52).Close();
  p.Paint(C(kOrange));
  p.MoveTo(-0.24, -0.3)
      .CurveTo(-0.1, -0.4, 0.18, -0.32, 0.14, -0.2)
      .CurveTo(0.04, -0.1, -0.16, -0.14, -0.24, -0.3);
  p.Close().Paint(look.main.Darker(0.12));
  Eye(p, 0.24, -0.64, 0.035);
  Cheek(p, 0.22, -0.54, 0.035);
  // The neck ring shares the head's centre, with a radius of 0.16 against 0.17, so its middle line
  // follows just inside the head's edge. This is the only use of the accent here.
  if (look.variant == 1) p.EllipseArc(0.2, -0.6, 0.16, 0.16, 60, 140).Stroke(look.accent, 0.05);
}

void Chicken(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.06, -0.1).LineTo(-0.08, 0).MoveTo(0.1, -0.1).LineTo(0.12, 0).Stroke(C(kOrange), 0.03);
  // Three tail feathers fan out from one point at angles of -50, -28 and -6. They are painted
  // before the body so that it hides where they meet.
  for (int i = 0; i < 3; ++i) p.Child(-0.24, -0.42, 1, -50 + i * 22).Ellipse(0, -0.2, 0.06, 0.2);
  p.Paint(look.main.Darker(0.15));
  p.Ellipse(0, -0.34, 0.32, 0.24).Circle(0.2, -0.62, 0.15).Paint(look.main);
  // The comb overlaps the top of the head, which is at -0.77, so it must be painted after it. It
  // shares the accent with the wattle under the beak.
  p.Circle(0.16, -0.8, 0.045)
      .Circle(0.22, -0.82, 0.05)
      .Circle(0.28, -0.78, 0.04)
      .Paint(look.accent);
  p.Polygon({0.33, -0.66, 0.46, -0.6, 0.33, -0.56}).Paint(C(kOrange));
  p.Ellipse(0.31, -0.5, 0.03, 0.05).Paint(look.accent);
  p.MoveTo(-0.18, -0.38)
      .CurveTo(-0.06, -0.46, 0.12, -0.4, 0.1, -0.28)
      .CurveTo(0, -0.2, -0.14, -0.24, -0.18, -0.38);
  p.Close().Paint(look.main.Darker(0.08));
  Eye(p, 0.24, -0.65, 0.03);
}

void Pig(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.46);
  for (double x : {-0.3, -0.14, 0.16, 0.3}) p.RoundRect(x - 0.05, -0.18, 0.1, 0.18, 0.03);
  p.Paint(look.main.Darker(0.08));
  p.MoveTo(-0.46, -0.4).CurveTo(-0.58, -0.5, -0.56, -0.3, -0.5, -0.34).Line(look.main.Outline());
  // Body and head are one path, painted over the legs and the start of the tail. The snout comes
  // later, and the nostrils after it.
  p.Ellipse(-0.02, -0.36, 0.44, 0.24).Circle(0.36, -0.46, 0.18).Paint(look.main);
  p.Polygon({0.26, -0.6, 0.3, -0.74, 0.4, -0.62}).Paint(look.main.Darker(0.1));
  p.Ellipse(0.52, -0.42, 0.06, 0.08).Paint(look.main.Darker(0.12));
  p.Circle(0.52, -0.44, 0.015).Circle(0.53, -0.4, 0.015).Fill(kInk);
  Eye(p, 0.38, -0.52, 0.03);
  Cheek(p, 0.4, -0.4, 0.04);
}

// The coat is white in every look; the main colour goes only to the patches and the ear.
void Cow(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.5);
  for (double x : {-0.4, -0.24, 0.18, 0.34}) p.RoundRect(x - 0.05, -0.26, 0.1, 0.26, 0.03);
  p.Paint(C(kSnow));
  // The hooves are the lowest 0.05 of the legs and repeat their x positions, so the two lists must
  // be changed together.
  for (double x : {-0.4, -0.24, 0.18, 0.34}) p.RoundRect(x - 0.05, -0.05, 0.1, 0.05, 0.02);
  p.Fill(C(kCharcoal));
  p.MoveTo(-0.5, -0.54).CurveTo(-0.62, -0.46, -0.6, -0.3, -0.58, -0.24).Line(C(kSnow).Outline());
  p.RoundRect(-0.52, -0.68, 0.92, 0.44, 0.18).Paint(C(kSnow));
  // The same rectangle as the body, now as a clip. The first patch reaches up to -0.72 while the
  // body ends at -0.68, so without the clip it would stick out over the back. The clip has to end
  // before the head, which lies partly outside it.
  p.RoundRect(-0.52, -0.68, 0.92, 0.44, 0.18).ClipBegin();
  p.Ellipse(-0.28, -0.6, 0.16, 0.12).Ellipse(0.1, -0.36, 0.14, 0.1).Ellipse(0.28, -0.66, 0.1, 0.08);
  p.Fill(look.main);
  p.ClipEnd();
  p.Ellipse(0.46, -0.64, 0.15, 0.18).Paint(C(kSnow));
  p.Ellipse(0.5, -0.52, 0.12, 0.08).Paint(look.accent);
  p.Circle(0.46, -0.52, 0.015).Circle(0.54, -0.52, 0.015).Fill(kInk);
  p.Polygon({0.38, -0.8, 0.34, -0.92, 0.42, -0.82}).Polygon({0.54, -0.8, 0.58, -0.92, 0.5, -0.82});
  p.Paint(C(kCream));
  p.Child(0.3, -0.74, 1, -30).Ellipse(0, 0, 0.07, 0.035).Paint(look.main);
  Eye(p, 0.42, -0.68, 0.025);
  Eye(p, 0.52, -0.68, 0.025);
}

void Sheep(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.42);
  for (double x : {-0.28, -0.14, 0.12, 0.26}) p.RoundRect(x - 0.035, -0.2, 0.07, 0.2, 0.03);
  p.Paint(look.accent);
  // Builds the fleece from seven circles between x = -0.36 and 0.3, alternating between heights
  // -0.38 and -0.52 for a bumpy back. Nothing is painted in the loop: the two lower circles are
  // added first, so that one call paints all the wool.
  for (int i = 0; i < 7; ++i) {
    const double x = -0.36 + i * 0.11;
    p.Circle(x, -0.38 - (i % 2) * 0.14, 0.16);
  }
  p.Circle(-0.24, -0.3, 0.14).Circle(0.24, -0.3, 0.14).Paint(look.main);
  p.Ellipse(0.42, -0.52, 0.12, 0.15).Paint(look.accent);
  p.Child(0.33, -0.6, 1, -40).Ellipse(0, 0, 0.08, 0.035).Paint(look.accent);
  // Wool on the forehead, drawn after the head and ear so that it lies over both.
  p.Circle(0.38, -0.64, 0.07).Circle(0.46, -0.66, 0.06).Paint(look.main);
  Eye(p, 0.45, -0.54, 0.025);
  Cheek(p, 0.45, -0.45, 0.03);
}

}  // namespace

// Builds a new list at each call. The first colour list holds main colours and the second accents.
// The kinds with a 2 after their colours are those whose drawing function tests for variant 1, so
// a new variant needs both places changed. Values left off at the end of an entry take
// ObjectKind's defaults.
std::vector<ObjectKind> AnimalKinds() {
  return {
      {"cat",
       0.75,
       true,
       {kOrange, kStone, kCharcoal, kCream, kPeach},
       {kCream, kSnow},
       2,
       Cat,
       false,
       0.9},
      {"dog",
       0.75,
       true,
       {kWood, kCream, kSand, kStone},
       {kBrown, kDarkWood, kCharcoal},
       2,
       Dog,
       false,
       0.95},
      {"rabbit", 0.5, false, {kSnow, kStone, kSand, kPeach}, {kSnow}, 1, Rabbit, false, 0.85},
      {"fox", 0.9, true, {kOrange, 0xe0703a}, {kCharcoal}, 1, Fox},
      {"owl",
       0.62,
       false,
       {kBrown, kWood, kLavender, kStone},
       {kDarkWood, kPurple, kCharcoal},
       1,
       Owl,
       false,
       0.85},
      {"penguin", 0.55, false, {kCharcoal, 0x3a4a6b}, {kRed, kTeal, kYellow}, 2, Penguin},
      {"frog", 0.8, false, {kLeaf, kGreen, kTeal}, {kButter, kSage}, 1, Frog, false, 0.7},
      {"hedgehog", 1.1, true, {kBrown, kDarkWood}, {kSand, kPeach}, 1, Hedgehog, false, 0.65},
      {"snail",
       1.05,
       true,
       {kCoral, kPurple, kYellow, kTeal, kPink},
       {kButter, kSage},
       1,
       Snail,
       false,
       0.55},
      {"ladybug", 0.85, false, {kRed, kOrange, kYellow}, {kBlack}, 1, Ladybug, false, 0.5},
      {"duck", 1.05, true, {kYellow, kSnow, kButter}, {kTeal}, 2, Duck, false, 0.8},
      {"chicken", 0.95, true, {kSnow, kWood, kButter, kCream}, {kRed}, 1, Chicken, false, 0.85},
      {"pig", 1.15, true, {kRose, kPeach, 0xf7b7c3}, {kPink}, 1, Pig},
      {"cow", 1.25, true, {kCharcoal, kBrown, kDarkWood}, {kRose}, 1, Cow, false, 1.15},
      {"sheep", 1.1, true, {kSnow, kCream, 0xece4f4}, {kCharcoal, kDarkWood}, 1, Sheep},
  };
}

}  // namespace art

}  // namespace levelgen
