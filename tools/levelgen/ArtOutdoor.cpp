/*
 * Draws things from the beach, farm, garden, winter and camping as vector shapes and returns them
 * as a table of kinds. The functions keep no state of their own: colours and the variant come from
 * the ObjectLook, and shapes go into a path that a Pen shares with its Child pens until a painting
 * call uses it. Layers are laid from back to front, starting with the ground shadow where there is
 * one. Where a pattern is wider than its object, the outline is built a second time as a clip, and
 * ClipEnd lifts it before further drawing.
 */
#include <cmath>

#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

// The wrapped names and the literals used below, such as 0x6b7fa8, are plain numbers, so they need
// this step before a Pen can paint with them.
Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

// The pole goes first so that the canopy hides its upper end. The canopy is drawn in a frame
// tilted by -8 degrees, which keeps its own coordinates symmetrical.
void Umbrella(Pen& p, const ObjectLook& look) {
  p.MoveTo(0.02, 0).LineTo(-0.04, -0.8).StrokeOutlined(C(kSnow), 0.035);
  Pen t = p.Child(-0.04, -0.74, 1, -8);
  t.MoveTo(-0.5, 0).CurveTo(-0.46, -0.34, 0.46, -0.34, 0.5, 0);
  // Cuts four arches into the lower edge from right to left, ending at x = 0.25, 0, -0.25 and
  // -0.5. The last end is the point where the outline began, so Close adds no visible edge.
  for (int i = 0; i < 4; ++i)
    t.CurveTo(0.44 - i * 0.25, -0.06, 0.31 - i * 0.25, -0.06, 0.25 - i * 0.25, 0);
  t.Close().Paint(look.main);
  // The coloured middle panel follows the canopy's lower edge with the same control points as the
  // loop's second and third arches: 0.19 and 0.06, then -0.06 and -0.19. Change the arches in both
  // places, or the panel will no longer meet the edge.
  t.MoveTo(-0.25, 0)
      .CurveTo(-0.2, -0.3, -0.05, -0.26, 0, -0.26)
      .CurveTo(0.05, -0.26, 0.2, -0.3, 0.25, 0);
  t.CurveTo(0.19, -0.06, 0.06, -0.06, 0, 0).CurveTo(-0.06, -0.06, -0.19, -0.06, -0.25, 0).Close();
  t.Fill(look.accent);
  t.Circle(0, -0.27, 0.03).Paint(look.accent);
}

// The three coloured wedges start at the ball's centre and run well past its edge, where the clip
// rounds them off. The white cap comes after the clip and covers the point where their tips meet.
void BeachBall(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.34);
  p.Circle(0, -0.44, 0.42).Paint(C(kSnow));
  p.Circle(0, -0.44, 0.42).ClipBegin();
  p.Polygon({0, -0.44, -0.5, -0.7, -0.2, -1.0}).Fill(look.main);
  p.Polygon({0, -0.44, 0.5, -0.7, 0.5, -0.2}).Fill(look.accent);
  p.Polygon({0, -0.44, -0.3, 0.1, 0.2, 0.1}).Fill(C(kYellow));
  p.ClipEnd();
  p.Circle(0, -0.44, 0.06).Paint(C(kSnow));
  Shine(p, -0.16, -0.64, 0.08, 0.05);
}

// The handle's ends at y = -0.62 lie inside the bucket, whose top is at -0.66, so the bucket is
// painted over them.
void Bucket(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.3, -0.62)
      .CurveTo(-0.3, -1.0, 0.3, -1.0, 0.3, -0.62)
      .StrokeOutlined(look.accent, 0.035);
  p.Polygon({-0.34, -0.66, 0.34, -0.66, 0.26, 0, -0.26, 0}).Paint(look.main);
  p.Ellipse(0, -0.66, 0.34, 0.06).Paint(look.main.Darker(0.12));
  p.Star(0, -0.32, 0.13, 0.06, 5, -90).Fill(look.accent);
}

void Sandcastle(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.55);
  p.MoveTo(0.02, -0.9)
      .LineTo(0.02, -1.0)
      .LineTo(0.16, -0.95)
      .LineTo(0.02, -0.92)
      .StrokeOutlined(look.accent, 0.03);
  // Adds a tower to the path without painting it. Since top is negative, a height of -top brings
  // the wall down to y = 0. The three battlements start at 0, 0.4 and 0.8 of the width and are 0.2
  // wide, so the outer two are flush with the sides; they sink 0.01 into the wall so that no gap
  // can show.
  auto tower = [&](double x, double top, double w) {
    p.Rect(x - w / 2, top, w, -top);
    for (int i = 0; i < 3; ++i) p.Rect(x - w / 2 + i * w / 2.5, top - 0.07, w / 5, 0.08);
  };
  tower(-0.34, -0.56, 0.24);
  tower(0.34, -0.56, 0.24);
  tower(0.0, -0.8, 0.3);
  // The front wall joins the three towers in the path, so one Paint turns them into a single body
  // of sand.
  p.Rect(-0.46, -0.36, 0.92, 0.36);
  p.Paint(look.main);
  // The arch runs from 180 to 360 degrees, the upper half of the circle, and begins and ends on
  // the door's two sides at x = -0.08 and 0.08.
  p.MoveTo(-0.08, 0).LineTo(-0.08, -0.14).Arc(0, -0.14, 0.08, 180, 360).LineTo(0.08, 0).Close();
  p.Paint(look.main.Darker(0.3));
  p.Circle(-0.34, -0.44, 0.04)
      .Circle(0.34, -0.44, 0.04)
      .Circle(0, -0.62, 0.05)
      .Fill(look.main.Darker(0.25));
}

// The mast stands 0.04 from either sail. Its foot at y = -0.26 is below the deck line at -0.28,
// and the hull, painted after it, covers that end.
void Sailboat(Pen& p, const ObjectLook& look) {
  p.MoveTo(0.0, -0.26).LineTo(0.0, -1.0).StrokeOutlined(C(kWood), 0.035);
  p.Polygon({0.04, -0.96, 0.04, -0.32, 0.46, -0.32}).Paint(look.accent);
  p.Polygon({-0.04, -0.86, -0.04, -0.32, -0.34, -0.32}).Paint(C(kSnow));
  p.MoveTo(-0.56, -0.28).LineTo(0.56, -0.28).CurveTo(0.44, -0.02, 0.3, 0, 0.2, 0).LineTo(-0.26, 0);
  p.CurveTo(-0.36, 0, -0.46, -0.06, -0.56, -0.28).Close().Paint(look.main);
  p.Rect(-0.5, -0.2, 1.0, 0.05).Fill(C(kSnow));
}

// The board is drawn upright around its middle and turned by 12 degrees as a whole. The highlight
// gets the turned pen t, so it leans with the board.
void Surfboard(Pen& p, const ObjectLook& look) {
  Pen t = p.Child(0, -0.5, 1, 12);
  t.MoveTo(0, -0.5)
      .CurveTo(0.2, -0.36, 0.16, 0.3, 0, 0.48)
      .CurveTo(-0.16, 0.3, -0.2, -0.36, 0, -0.5)
      .Close();
  t.Paint(look.main);
  t.MoveTo(0, -0.44).LineTo(0, 0.42).Stroke(look.accent, 0.05);
  Shine(t, -0.06, -0.2, 0.025, 0.1);
}

void LifeRing(Pen& p, const ObjectLook& look) {
  // Under the even-odd rule the area inside both circles counts as outside, which makes a ring.
  // Cairo applies the same rule to clips, so it must still be set when the ring is added again and
  // clipped below.
  cairo_set_fill_rule(p.Context(), CAIRO_FILL_RULE_EVEN_ODD);
  p.Circle(0, -0.46, 0.44).Circle(0, -0.46, 0.2).Paint(look.main);
  p.Circle(0, -0.46, 0.44).Circle(0, -0.46, 0.2).ClipBegin();
  cairo_set_fill_rule(p.Context(), CAIRO_FILL_RULE_WINDING);
  // Four bands run from the middle outwards at 45, 135, 225 and 315 degrees. They cross the hole
  // and pass the outer edge, and the clip keeps just the parts on the ring.
  for (int i = 0; i < 4; ++i) p.Child(0, -0.46, 1, 45 + i * 90).Rect(-0.1, -0.5, 0.2, 0.5);
  p.Fill(look.accent);
  p.ClipEnd();
  // Cairo's save and restore include the fill rule, so it is set again after the clip has ended,
  // leaving the winding rule for whatever is drawn next.
  cairo_set_fill_rule(p.Context(), CAIRO_FILL_RULE_WINDING);
}

// The roof is a thick line that starts outside the walls and peaks at -0.96, above the wall
// polygon's -0.9. The door is a white panel with a darker one on top, inset by 0.04 at the sides
// and top, and the crossed planks end at the inner panel's corners.
void Barn(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.56);
  p.Polygon({-0.5, -0.56, -0.5, 0, 0.5, 0, 0.5, -0.56, 0.3, -0.8, 0, -0.9, -0.3, -0.8})
      .Paint(look.main);
  p.MoveTo(-0.56, -0.52)
      .LineTo(-0.32, -0.84)
      .LineTo(0, -0.96)
      .LineTo(0.32, -0.84)
      .LineTo(0.56, -0.52);
  p.StrokeOutlined(C(kSnow), 0.05);
  p.Rect(-0.2, -0.44, 0.4, 0.44).Paint(C(kSnow));
  p.Rect(-0.16, -0.4, 0.32, 0.4).Paint(look.main.Darker(0.1));
  p.MoveTo(-0.16, -0.4).LineTo(0.16, 0).MoveTo(0.16, -0.4).LineTo(-0.16, 0).Stroke(C(kSnow), 0.035);
  p.Rect(-0.1, -0.72, 0.2, 0.14).Paint(C(kSnow));
  p.Rect(-0.07, -0.69, 0.14, 0.08).Fill(C(kDarkWood));
}

void Tractor(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.6);
  p.Rect(0.26, -0.78, 0.05, 0.22).Paint(C(kCharcoal));
  p.RoundRect(-0.2, -0.52, 0.62, 0.3, 0.05).Paint(look.main);
  p.Polygon({-0.44, -0.86, -0.06, -0.86, -0.06, -0.5, -0.44, -0.5}).Paint(look.main);
  p.Polygon({-0.38, -0.8, -0.12, -0.8, -0.12, -0.56, -0.38, -0.56}).Paint(C(kSky));
  p.RoundRect(-0.48, -0.9, 0.46, 0.06, 0.03).Paint(look.main.Darker(0.2));
  p.Circle(-0.3, -0.28, 0.28).Paint(C(kCharcoal));
  p.Circle(-0.3, -0.28, 0.14).Paint(look.accent);
  p.Circle(0.36, -0.16, 0.16).Paint(C(kCharcoal));
  p.Circle(0.36, -0.16, 0.08).Paint(look.accent);
}

void Haystack(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.5);
  p.MoveTo(-0.5, 0)
      .CurveTo(-0.5, -0.5, -0.3, -0.84, 0, -0.84)
      .CurveTo(0.3, -0.84, 0.5, -0.5, 0.5, 0)
      .Close();
  p.Paint(look.main);
  for (int i = 0; i < 7; ++i) {
    const double x = -0.36 + i * 0.12;
    // Uses two different cycles so that the seven straws look uneven: the lower end alternates
    // between -0.1 and -0.16, while the upper end steps through -0.3, -0.4 and -0.5. For i = 5 the
    // straw runs from -0.16 to -0.5.
    p.MoveTo(x, -0.1 - (i % 2) * 0.06).LineTo(x + 0.04, -0.3 - (i % 3) * 0.1);
  }
  p.Line(look.main.Darker(0.3));
  p.Rect(-0.5, -0.34, 1.0, 0.05).Fill(look.accent);
}

void Windmill(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.3);
  p.Polygon({-0.22, 0, 0.22, 0, 0.12, -0.66, -0.12, -0.66}).Paint(look.main);
  p.Polygon({-0.16, -0.64, 0.16, -0.64, 0, -0.8}).Paint(look.accent);
  p.RoundRect(-0.07, -0.2, 0.14, 0.2, 0.05).Paint(C(kWood));
  for (int i = 0; i < 4; ++i) {
    // Variant 0 puts the blades at 20, 110, 200 and 290 degrees, and variant 1 at 45, 135, 225 and
    // 315. Four equal blades look the same after a quarter turn, so a new variant has to differ by
    // something other than a multiple of 90. The blades start 0.08 from the hub's centre.
    p.Child(0, -0.66, 1, i * 90 + 20 + look.variant * 25).RoundRect(-0.07, -0.46, 0.14, 0.38, 0.03);
  }
  p.Paint(C(kSnow));
  p.Circle(0, -0.66, 0.05).Paint(look.accent);
}

// The four pointed boards stand 0.36 apart, from x = -0.54 to 0.54, and share one Paint. The rails
// go over them and extend 0.03 past the outer boards.
void Fence(Pen& p, const ObjectLook& look) {
  for (int i = 0; i < 4; ++i) {
    const double x = -0.54 + i * 0.36;
    p.MoveTo(x - 0.07, 0)
        .LineTo(x - 0.07, -0.7)
        .LineTo(x, -0.8)
        .LineTo(x + 0.07, -0.7)
        .LineTo(x + 0.07, 0)
        .Close();
  }
  p.Paint(look.main);
  p.Rect(-0.64, -0.58, 1.28, 0.08).Rect(-0.64, -0.26, 1.28, 0.08).Paint(look.main.Darker(0.08));
}

// The leg and the long handle form one path and are laid down first, so the tray covers the
// stretch where they pass behind it. The wheel's radius equals the height of its centre, which
// puts it on the ground.
void Wheelbarrow(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.2, -0.36).LineTo(-0.28, 0).MoveTo(-0.6, -0.56).LineTo(0.36, -0.3);
  p.StrokeOutlined(C(kWood), 0.04);
  p.Circle(0.4, -0.14, 0.14).Paint(C(kCharcoal));
  p.Circle(0.4, -0.14, 0.05).Fill(C(kStone));
  p.Polygon({-0.44, -0.72, 0.56, -0.72, 0.36, -0.36, -0.3, -0.36}).Paint(look.main);
  p.Circle(-0.1, -0.76, 0.1).Circle(0.12, -0.78, 0.11).Circle(0.32, -0.76, 0.08).Paint(look.accent);
}

// The wooden cross goes first, so the shirt hides its middle while the post and the arms stay
// visible. Straw cuffs cover the arm ends. The hat's brim comes before its crown, and the face is
// drawn last.
void Scarecrow(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, 0)
      .LineTo(0, -0.62)
      .MoveTo(-0.42, -0.56)
      .LineTo(0.42, -0.56)
      .StrokeOutlined(C(kWood), 0.04);
  p.Polygon({-0.2, -0.64, 0.2, -0.64, 0.16, -0.26, -0.16, -0.26}).Paint(look.main);
  p.Rect(-0.16, -0.34, 0.32, 0.04).Fill(look.accent);
  p.Polygon({-0.42, -0.6, -0.48, -0.5, -0.38, -0.52})
      .Polygon({0.42, -0.6, 0.48, -0.5, 0.38, -0.52})
      .Paint(C(kButter));
  p.Circle(0, -0.74, 0.12).Paint(C(kSand));
  p.Ellipse(0, -0.84, 0.22, 0.04).Paint(C(kWood));
  p.MoveTo(-0.12, -0.85)
      .LineTo(-0.08, -0.98)
      .LineTo(0.08, -0.98)
      .LineTo(0.12, -0.85)
      .Close()
      .Paint(C(kWood));
  Eye(p, -0.04, -0.75, 0.02);
  Eye(p, 0.04, -0.75, 0.02);
  Smile(p, 0, -0.72, 0.04);
}

// The spout's foot lies within the body's right side at x = 0.26 and is covered when the body is
// painted. The sprinkler head is drawn flat in a frame placed at the spout's tip and turned by 45
// degrees.
void WateringCan(Pen& p, const ObjectLook& look) {
  p.Polygon({0.22, -0.3, 0.56, -0.66, 0.6, -0.6, 0.26, -0.16}).Paint(look.main);
  p.Child(0.6, -0.64, 1, 45).RoundRect(-0.08, -0.04, 0.16, 0.08, 0.03).Paint(look.accent);
  p.MoveTo(-0.2, -0.6).CurveTo(-0.2, -0.9, 0.16, -0.9, 0.16, -0.6).StrokeOutlined(look.main, 0.05);
  p.RoundRect(-0.34, -0.6, 0.6, 0.6, 0.08).Paint(look.main);
  p.Rect(-0.34, -0.46, 0.6, 0.06).Fill(look.accent);
  Shine(p, -0.2, -0.3, 0.03, 0.1);
}

// The house overlaps the top of the post by 0.02. The roof is painted after the house because its
// slopes must cover the house's upper corners: at y = -0.8 the roof reaches about 0.246 from the
// middle, and the house 0.24.
void Birdhouse(Pen& p, const ObjectLook& look) {
  p.Rect(-0.04, -0.36, 0.08, 0.36).Paint(C(kWood));
  p.RoundRect(-0.24, -0.8, 0.48, 0.46, 0.03).Paint(look.main);
  p.Polygon({-0.32, -0.74, 0, -1.0, 0.32, -0.74}).Paint(look.accent);
  p.Circle(0, -0.6, 0.08).Paint(C(kDarkWood));
  p.MoveTo(-0.1, -0.45).LineTo(0.1, -0.45).StrokeOutlined(C(kWood), 0.03);
}

// The beard is painted before the face, so the face lies over its upper part. The hat is last and
// cuts off the top of the head with its straight edge at y = -0.6; the eyes reach up to -0.59 and
// stay just clear of it.
void Gnome(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.24);
  p.Ellipse(-0.09, -0.03, 0.09, 0.04).Ellipse(0.09, -0.03, 0.09, 0.04).Paint(C(kDarkWood));
  p.MoveTo(-0.22, -0.04)
      .LineTo(-0.18, -0.4)
      .LineTo(0.18, -0.4)
      .LineTo(0.22, -0.04)
      .Close()
      .Paint(look.accent);
  p.MoveTo(-0.18, -0.52)
      .CurveTo(-0.2, -0.3, -0.08, -0.16, 0, -0.14)
      .CurveTo(0.08, -0.16, 0.2, -0.3, 0.18, -0.52);
  p.Close().Paint(C(kSnow));
  p.Circle(0, -0.54, 0.11).Paint(C(kPeach));
  p.Circle(0, -0.5, 0.04).Paint(C(kCoral));
  Eye(p, -0.05, -0.57, 0.02);
  Eye(p, 0.05, -0.57, 0.02);
  p.MoveTo(-0.2, -0.6)
      .CurveTo(-0.14, -0.8, -0.04, -0.98, 0.12, -1.0)
      .CurveTo(0.1, -0.86, 0.16, -0.7, 0.2, -0.6);
  p.Close().Paint(look.main);
}

// The three balls are painted from the bottom up, so each higher one overlaps the one below. The
// snow is a fixed colour: the look's main colour goes to the scarf, which hides the joint under
// the head, and the accent goes to the hat.
void Snowman(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.3);
  p.MoveTo(-0.2, -0.46)
      .LineTo(-0.38, -0.62)
      .MoveTo(0.2, -0.46)
      .LineTo(0.38, -0.64)
      .StrokeOutlined(C(kWood), 0.03);
  p.Circle(0, -0.2, 0.24).Paint(C(kSnow));
  p.Circle(0, -0.52, 0.18).Paint(C(kSnow));
  p.Circle(0, -0.78, 0.14).Paint(C(kSnow));
  p.RoundRect(-0.16, -0.68, 0.32, 0.07, 0.03).Paint(look.main);
  p.RoundRect(0.06, -0.66, 0.07, 0.18, 0.03).Paint(look.main);
  p.Rect(-0.12, -1.0, 0.24, 0.1).Rect(-0.18, -0.92, 0.36, 0.04).Paint(look.accent);
  p.Polygon({0, -0.78, 0.16, -0.75, 0, -0.73}).Paint(C(kOrange));
  Eye(p, -0.05, -0.82, 0.022);
  Eye(p, 0.05, -0.82, 0.022);
  for (double y : {-0.54, -0.44, -0.28}) p.Circle(0, y, 0.022);
  p.Fill(C(kCharcoal));
}

// The ribbon is one strip over both lid and box, so it has to follow them both.
void Gift(Pen& p, const ObjectLook& look) {
  p.RoundRect(-0.38, -0.6, 0.76, 0.6, 0.04).Paint(look.main);
  p.RoundRect(-0.42, -0.74, 0.84, 0.16, 0.04).Paint(look.main.Lighter(0.1));
  p.Rect(-0.07, -0.74, 0.14, 0.74).Fill(look.accent);
  // The two bow loops are ellipses shifted by their own half width of 0.12, so their inner ends
  // sit on the frame's origin, the knot. Turning by -30 and 30 degrees therefore swings them about
  // the knot, which the small circle below covers.
  p.Child(0, -0.76, 1, -30).Ellipse(-0.12, 0, 0.12, 0.07);
  p.Child(0, -0.76, 1, 30).Ellipse(0.12, 0, 0.12, 0.07);
  p.Paint(look.accent);
  p.Circle(0, -0.76, 0.05).Paint(look.accent);
}

// Runner and struts are stroked as one path. The struts end at y = -0.24, the underside of the
// seat, so the two heights must change together. The pull cord is drawn last, from the front of
// the seat.
void Sled(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.6, -0.06).LineTo(0.46, -0.06).CurveTo(0.6, -0.06, 0.64, -0.2, 0.56, -0.26);
  p.MoveTo(-0.36, -0.06).LineTo(-0.36, -0.24).MoveTo(0.28, -0.06).LineTo(0.28, -0.24);
  p.StrokeOutlined(look.accent, 0.04);
  p.RoundRect(-0.54, -0.38, 1.04, 0.14, 0.05).Paint(look.main);
  p.MoveTo(0.5, -0.32).CurveTo(0.7, -0.4, 0.7, -0.6, 0.6, -0.7).Line(C(kCharcoal));
}

void Mitten(Pen& p, const ObjectLook& look) {
  Pen t = p.Child(0, -0.5, 1, 10);
  // A child of the already turned frame: its -35 degrees add to the outer 10, so the thumb leans
  // by -25 in total. It is left unpainted to share the hand's Paint on the next line.
  t.Child(-0.22, 0.0, 1, -35).Ellipse(0, 0, 0.09, 0.17);
  t.RoundRect(-0.22, -0.42, 0.42, 0.62, 0.2).Paint(look.main);
  t.RoundRect(-0.25, 0.2, 0.48, 0.18, 0.05).Paint(look.accent);
  t.Circle(-0.02, -0.2, 0.05).Circle(0.1, -0.02, 0.05).Fill(look.accent);
}

void CandyCane(Pen& p, const ObjectLook& look) {
  // The arc begins where the straight part ends, at (0.1, -0.7), since its centre is at x = -0.05
  // and its radius is 0.15. Running from 0 to -180 takes it over the top and down to x = -0.2.
  p.MoveTo(0.1, 0).LineTo(0.1, -0.7).Arc(-0.05, -0.7, 0.15, 0, -180).StrokeOutlined(C(kSnow), 0.13);
  // The stripes climb in steps of 0.14 and span x = 0.03 to 0.17, which is centred on the stick
  // and slightly wider than its stroke of 0.13.
  for (int i = 0; i < 5; ++i) p.MoveTo(0.03, -0.08 - i * 0.14).LineTo(0.17, -0.16 - i * 0.14);
  p.Stroke(look.main, 0.045);
  // On the hook, stripes are placed by turning a frame about the arc's centre. There the stroke's
  // middle is 0.15 out, and a stripe from x = 0.09 to 0.21 crosses it evenly; the next line does
  // the same at another angle.
  p.Child(-0.05, -0.7, 1, -70).MoveTo(0.09, -0.1).LineTo(0.21, -0.04).Stroke(look.main, 0.045);
  p.Child(-0.05, -0.7, 1, 20).MoveTo(0.09, -0.1).LineTo(0.21, -0.04).Stroke(look.main, 0.045);
}

void Igloo(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.58);
  p.MoveTo(-0.56, 0).Arc(0, 0, 0.56, 180, 360).Close().Paint(look.main);
  p.MoveTo(-0.56, 0).Arc(0, 0, 0.56, 180, 360).Close().ClipBegin();
  for (double y : {-0.16, -0.32, -0.46}) p.MoveTo(-0.6, y).LineTo(0.6, y);
  for (int i = 0; i < 6; ++i) p.MoveTo(-0.5 + i * 0.2, -0.16).LineTo(-0.5 + i * 0.2, -0.32);
  p.Line(look.main.Darker(0.18));
  p.ClipEnd();
  p.MoveTo(-0.16, 0).LineTo(-0.16, -0.16).Arc(0, -0.16, 0.16, 180, 360).LineTo(0.16, 0).Close();
  p.Paint(C(0x6b7fa8));
}

// One arm with two side branches is added in six frames turned by 60 degrees. The stroke waits
// until the loop is done, so the arms are drawn as one figure, and the disc then covers their
// common centre.
void Snowflake(Pen& p, const ObjectLook& look) {
  for (int i = 0; i < 6; ++i) {
    Pen arm = p.Child(0, -0.5, 1, i * 60);
    arm.MoveTo(0, 0)
        .LineTo(0, -0.44)
        .MoveTo(0, -0.26)
        .LineTo(-0.1, -0.36)
        .MoveTo(0, -0.26)
        .LineTo(0.1, -0.36);
  }
  p.StrokeOutlined(look.main, 0.05);
  p.Circle(0, -0.5, 0.07).Paint(look.main);
}

// The fruit is painted before the box, whose front from y = -0.5 down hides the lower parts, so
// the fruit seems to lie inside.
void Crate(Pen& p, const ObjectLook& look) {
  for (int i = 0; i < 5; ++i) p.Circle(-0.36 + i * 0.18, -0.56 - (i % 2) * 0.05, 0.12);
  p.Paint(look.main);
  // Repeats the fruit's position formula, moved by 0.04 to the left and up. The two loops must be
  // changed together, or the highlights will drift off the fruit.
  for (int i = 0; i < 5; ++i) Shine(p, -0.4 + i * 0.18, -0.6 - (i % 2) * 0.05, 0.03, 0.025);
  p.Rect(-0.52, -0.5, 1.04, 0.5).Paint(C(kWood));
  p.Rect(-0.52, -0.34, 1.04, 0.03).Rect(-0.52, -0.18, 1.04, 0.03).Fill(C(kWood).Darker(0.25));
}

void Basket(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.34, -0.5).CurveTo(-0.34, -1.0, 0.34, -1.0, 0.34, -0.5).StrokeOutlined(C(kWood), 0.05);
  p.Circle(-0.16, -0.52, 0.13).Circle(0.12, -0.54, 0.12).Circle(0.0, -0.6, 0.12).Paint(look.main);
  p.Polygon({-0.44, -0.5, 0.44, -0.5, 0.32, 0, -0.32, 0}).Paint(C(0xdba66e));
  // The same polygon as the painted one, so that the weave stops at the sloping sides. Update both
  // if the basket's shape changes.
  p.Polygon({-0.44, -0.5, 0.44, -0.5, 0.32, 0, -0.32, 0}).ClipBegin();
  for (int i = 0; i < 4; ++i) p.MoveTo(-0.5, -0.42 + i * 0.12).LineTo(0.5, -0.42 + i * 0.12);
  // The uprights move closer together towards the base, from a spacing of 0.12 to 0.09, to follow
  // the basket's taper.
  for (int i = 0; i < 7; ++i) p.MoveTo(-0.36 + i * 0.12, -0.5).LineTo(-0.27 + i * 0.09, 0);
  p.Line(C(kWood).Darker(0.3));
  p.ClipEnd();
}

void FlowerBucket(Pen& p, const ObjectLook& look) {
  // Pairs of x and y for four flower heads, read by the stems, the blooms and the centres. The
  // stems meet at y = -0.4, below the bucket's rim at -0.46, so the bucket painted later hides
  // where they start.
  const double heads[] = {-0.24, -0.74, -0.08, -0.9, 0.1, -0.82, 0.26, -0.7};
  for (int i = 0; i < 4; ++i) p.MoveTo(0, -0.4).LineTo(heads[2 * i], heads[2 * i + 1]);
  p.StrokeOutlined(C(kLeaf), 0.03);
  for (int i = 0; i < 4; ++i) p.Circle(heads[2 * i], heads[2 * i + 1], 0.1);
  p.Paint(look.accent);
  for (int i = 0; i < 4; ++i) p.Circle(heads[2 * i], heads[2 * i + 1], 0.04);
  p.Fill(C(kYellow));
  p.Polygon({-0.3, -0.46, 0.3, -0.46, 0.24, 0, -0.24, 0}).Paint(look.main);
  p.Rect(-0.28, -0.36, 0.56, 0.05).Fill(look.main.Darker(0.2));
}

// Body and gathered neck are separate shapes that meet along y = -0.66. The tie spans -0.7 to
// -0.64 and is painted after both, so it hides that seam.
void Sack(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.16, -0.66)
      .CurveTo(-0.5, -0.5, -0.46, 0, -0.2, 0)
      .LineTo(0.2, 0)
      .CurveTo(0.46, 0, 0.5, -0.5, 0.16, -0.66);
  p.Close().Paint(look.main);
  p.Polygon({-0.16, -0.66, -0.22, -0.86, 0, -0.78, 0.22, -0.86, 0.16, -0.66}).Paint(look.main);
  p.RoundRect(-0.18, -0.7, 0.36, 0.06, 0.03).Paint(look.accent);
  p.Circle(0, -0.3, 0.1).Fill(look.main.Darker(0.2));
}

// The open flap shares the doorway's right edge, from (0, -0.6) to (0.2, 0). Moving the doorway
// without the flap would open a gap or an overlap between them.
void Tent(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.6);
  p.Polygon({-0.6, 0, 0, -0.86, 0.6, 0}).Paint(look.main);
  p.Polygon({-0.2, 0, 0, -0.6, 0.2, 0}).Paint(look.main.Darker(0.45));
  p.Polygon({0, -0.6, 0.2, 0, 0.28, 0}).Paint(look.accent);
  p.MoveTo(0, -0.86).LineTo(0, -0.98).Line(C(kCharcoal));
  p.Polygon({0, -0.98, 0.12, -0.94, 0, -0.9}).Paint(C(kRed));
}

// The two logs cross at 15 and -15 degrees and share one Paint. The flame follows so that it rises
// in front of them, with a smaller flame in the accent colour inside it.
void Campfire(Pen& p, const ObjectLook& look) {
  p.Child(0, -0.1, 1, 15).RoundRect(-0.42, -0.06, 0.84, 0.12, 0.06);
  p.Child(0, -0.1, 1, -15).RoundRect(-0.42, -0.06, 0.84, 0.12, 0.06);
  p.Paint(C(kWood));
  p.MoveTo(0, -0.86)
      .CurveTo(0.14, -0.6, 0.36, -0.5, 0.26, -0.22)
      .CurveTo(0.2, -0.1, -0.2, -0.1, -0.26, -0.22);
  p.CurveTo(-0.36, -0.46, -0.14, -0.5, 0, -0.86).Close().Paint(look.main);
  p.MoveTo(0, -0.56)
      .CurveTo(0.08, -0.4, 0.18, -0.34, 0.12, -0.2)
      .CurveTo(0.08, -0.14, -0.08, -0.14, -0.12, -0.2);
  p.CurveTo(-0.18, -0.34, -0.08, -0.4, 0, -0.56).Close().Fill(look.accent);
}

// The pale glow is filled before the glass, so it shows just where it reaches beyond it, 0.08 at
// the sides. The bars run from y = -0.7 to -0.14, exactly between the top and bottom caps, and
// need new ends if a cap moves.
void Lantern(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.12, -0.8)
      .CurveTo(-0.12, -1.0, 0.12, -1.0, 0.12, -0.8)
      .StrokeOutlined(C(kCharcoal), 0.03);
  p.Circle(0, -0.44, 0.28).Fill(C(kYellow).WithAlpha(0.25));
  p.RoundRect(-0.2, -0.7, 0.4, 0.58, 0.06).Paint(C(kButter));
  p.MoveTo(0, -0.56)
      .CurveTo(0.08, -0.44, 0.08, -0.32, 0, -0.26)
      .CurveTo(-0.08, -0.32, -0.08, -0.44, 0, -0.56);
  p.Close().Fill(C(kOrange));
  p.RoundRect(-0.24, -0.84, 0.48, 0.14, 0.04)
      .RoundRect(-0.24, -0.14, 0.48, 0.14, 0.04)
      .Paint(look.main);
  p.MoveTo(-0.1, -0.7).LineTo(-0.1, -0.14).MoveTo(0.1, -0.7).LineTo(0.1, -0.14).Line(look.main);
}

}  // namespace

// Windmill is the one row with a variant count of 2, because it is the one function here that
// reads look.variant. Some functions leave look.accent unused, such as those for the fence and
// igloo, so the accent list in their rows does not change the drawing.
std::vector<ObjectKind> OutdoorKinds() {
  return {
      {"umbrella",
       1.0,
       true,
       {kRed, kTeal, kYellow, kPink, kBlue, kOrange},
       {kSnow, kYellow},
       1,
       Umbrella,
       false,
       1.1},
      {"beach ball",
       0.9,
       false,
       {kRed, kBlue, kPink, kOrange},
       {kBlue, kTeal, kGreen, kPurple},
       1,
       BeachBall,
       false,
       0.75},
      {"bucket",
       0.7,
       false,
       {kRed, kBlue, kYellow, kTeal, kPink, kGreen},
       {kYellow, kSnow, kBlue},
       1,
       Bucket,
       false,
       0.7},
      {"sandcastle", 1.0, false, {kSand, 0xe6c58c}, {kRed, kBlue}, 1, Sandcastle},
      {"sailboat",
       1.1,
       true,
       {kRed, kBlue, kYellow, kTeal},
       {kRed, kYellow, kOrange, kPink},
       1,
       Sailboat},
      {"surfboard",
       0.5,
       true,
       {kTeal, kCoral, kYellow, kLavender, kSky},
       {kRed, kBlue, kOrange},
       1,
       Surfboard,
       false,
       1.1},
      {"life ring", 0.9, false, {kSnow}, {kRed, kOrange}, 1, LifeRing, false, 0.75},
      {"barn", 1.1, false, {kRed, 0xc94c4c, kBrown}, {kSnow}, 1, Barn, false, 1.2},
      {"tractor", 1.1, true, {kRed, kGreen, kBlue, kOrange}, {kYellow, kStone}, 1, Tractor},
      {"haystack", 1.05, false, {kButter, kYellow}, {kRed, kBrown}, 1, Haystack, false, 0.95},
      {"windmill",
       0.95,
       false,
       {kCream, kSky, kRose},
       {kRed, kBlue, kTeal},
       2,
       Windmill,
       false,
       1.2},
      {"fence", 1.3, false, {kWood, kSnow, kCream}, {kWood}, 1, Fence, false, 0.8},
      {"wheelbarrow",
       1.25,
       true,
       {kRed, kGreen, kBlue, kYellow},
       {kOrange, kRed, kGreen},
       1,
       Wheelbarrow,
       false,
       0.85},
      {"scarecrow",
       0.95,
       false,
       {kBlue, kRed, kGreen},
       {kBrown, kYellow},
       1,
       Scarecrow,
       false,
       1.1},
      {"watering can",
       1.05,
       true,
       {kGreen, kBlue, kRed, kYellow, kTeal},
       {kStone, kSnow},
       1,
       WateringCan,
       false,
       0.75},
      {"birdhouse", 0.65, false, {kButter, kSky, kMint, kRose}, {kRed, kTeal, kBlue}, 1, Birdhouse},
      {"gnome", 0.45, false, {kRed, kBlue, kGreen}, {kBlue, kGreen, kYellow}, 1, Gnome, false, 0.8},
      {"snowman",
       0.8,
       false,
       {kRed, kTeal, kBlue, kGreen},
       {kCharcoal, kPurple},
       1,
       Snowman,
       false,
       1.1},
      {"gift",
       0.85,
       false,
       {kRed, kBlue, kGreen, kPurple, kPink},
       {kYellow, kSnow, kRed},
       1,
       Gift,
       false,
       0.75},
      {"sled", 1.35, true, {kRed, kBlue, kWood}, {kCharcoal, kStone}, 1, Sled, false, 0.7},
      {"mitten",
       0.65,
       true,
       {kRed, kTeal, kPurple, kBlue, kPink},
       {kSnow, kYellow},
       1,
       Mitten,
       false,
       0.6},
      {"candy cane", 0.4, true, {kRed, kGreen}, {kRed}, 1, CandyCane, false, 0.9},
      {"igloo", 1.2, false, {0xe6eef8, kSnow}, {kSky}, 1, Igloo},
      {"snowflake", 1.0, false, {0xd6ecfa, kSnow, 0xc9d8f5}, {kSky}, 1, Snowflake, false, 0.8},
      {"crate",
       1.05,
       false,
       {kRed, kOrange, kGreen, kYellow, kPurple},
       {kWood},
       1,
       Crate,
       false,
       0.9},
      {"basket", 0.9, false, {kRed, kOrange, kPurple, kGreen}, {kWood}, 1, Basket, false, 0.85},
      {"flower bucket",
       0.7,
       false,
       {kSky, kStone, kTeal, kButter},
       {kPink, kRed, kPurple, kOrange, kYellow},
       1,
       FlowerBucket,
       false,
       0.95},
      {"sack", 0.9, false, {kSand, 0xd9b98a, kCream}, {kRed, kBrown}, 1, Sack, false, 0.9},
      {"tent", 1.2, false, {kOrange, kTeal, kRed, kYellow}, {kSnow, kButter}, 1, Tent, false, 1.1},
      {"campfire", 0.85, false, {kOrange, 0xf25c3c}, {kYellow}, 1, Campfire, false, 0.85},
      {"lantern", 0.5, false, {kCharcoal, kRed, kTeal}, {kYellow}, 1, Lantern, false, 0.75},
  };
}

}  // namespace art

}  // namespace levelgen
