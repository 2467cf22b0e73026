/*
 * Draws foods as vector shapes, one function per kind, and returns a table that pairs those
 * functions with names, colours and proportions. A drawing function takes a Pen and an ObjectLook
 * and reads its colours, and for a few kinds a variant number, from the look. Objects stand at
 * about y = 0 and grow towards negative y, to around -1. Shapes gather in a path until a painting
 * call such as Paint, Fill or Stroke uses it up. Later paint covers earlier paint, so the order of
 * the calls decides what lies in front.
 */
#include <cmath>

#include "tools/levelgen/ArtDetails.h"
#include "tools/levelgen/ObjectArt.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {

namespace art {
namespace {

using namespace palette;

// Palette names such as kBrown are plain numbers and pass through here before a Pen call takes
// them, while kInk goes to Fill directly because it is a Colour already. The unnamed namespace
// keeps this helper private, so a helper of the same name in another source file does not clash at
// link time.
Colour C(std::uint32_t hex) { return Colour::Hex(hex); }

// Adds a leaf to the path with its base at (0, 0) and its tip at (0, -length), but does not paint
// it. Callers pass a turned Child pen, then paint through their own pen, which works because both
// share one path. The width is a curve control point, so the leaf bulges to only about 0.6 of it
// on either side.
void LeafAt(Pen p, double width, double length) {
  p.MoveTo(0, 0).CurveTo(width, -length * 0.3, width * 0.6, -length * 0.85, 0, -length);
  p.CurveTo(-width * 0.6, -length * 0.85, -width, -length * 0.3, 0, 0).Close();
}

// The left half of the body repeats the right half in reverse order with x negated, so a change to
// one curve needs the same change in its partner. The outline rises slightly between x = 0.1 and x
// = -0.1, which makes the dent at the bottom.
void Apple(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, -0.72).CurveTo(0, -0.82, 0.04, -0.9, 0.08, -0.95).StrokeOutlined(C(kBrown), 0.05);
  LeafAt(p.Child(0.04, -0.82, 1, 60), 0.08, 0.24);
  p.Paint(C(kLeaf));
  p.MoveTo(0, -0.7)
      .CurveTo(0.2, -0.84, 0.46, -0.7, 0.44, -0.42)
      .CurveTo(0.42, -0.1, 0.2, 0, 0.1, -0.02);
  p.CurveTo(0.04, -0.03, -0.04, -0.03, -0.1, -0.02).CurveTo(-0.2, 0, -0.42, -0.1, -0.44, -0.42);
  p.CurveTo(-0.46, -0.7, -0.2, -0.84, 0, -0.7).Close().Paint(look.main);
  Shine(p, -0.22, -0.54, 0.06, 0.1);
}

// The stalk starts at y = -0.78, just below the body's top at -0.8, so painting the body
// afterwards hides the stalk's foot. The leaf turns by -60, the opposite way to the apple's.
void Pear(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, -0.78).CurveTo(0, -0.86, 0.02, -0.92, 0.06, -0.97).StrokeOutlined(C(kBrown), 0.05);
  LeafAt(p.Child(0.02, -0.86, 1, -60), 0.07, 0.2);
  p.Paint(C(kLeaf));
  p.MoveTo(0, -0.8).CurveTo(0.14, -0.8, 0.16, -0.6, 0.2, -0.5).CurveTo(0.4, -0.34, 0.36, 0, 0, 0);
  p.CurveTo(-0.36, 0, -0.4, -0.34, -0.2, -0.5).CurveTo(-0.16, -0.6, -0.14, -0.8, 0, -0.8).Close();
  p.Paint(look.main);
  Shine(p, -0.14, -0.3, 0.05, 0.1);
}

// The leaf comes after the fruit here because its base at y = -0.8 lies inside the circle, whose
// top is at -0.83, and would otherwise be covered.
void Orange(Pen& p, const ObjectLook& look) {
  p.Circle(0, -0.42, 0.41).Paint(look.main);
  LeafAt(p.Child(0.02, -0.8, 1, 55), 0.08, 0.22);
  p.Paint(C(kLeaf));
  // Five pores sit 0.22 from the centre at 20, 92, 164, 236 and 308 degrees. They collect in the
  // shared path, so the single Fill below colours them together.
  for (int i = 0; i < 5; ++i) p.Child(0, -0.42, 1, i * 72 + 20).Circle(0, -0.22, 0.018);
  p.Fill(look.main.Darker(0.2));
  Shine(p, -0.18, -0.58, 0.08, 0.06);
}

// The fruit is drawn around its own middle in a frame turned by -20 degrees, which lets both
// halves be plain mirror images. The highlight uses the unturned pen p, so it keeps its place and
// angle if the tilt changes.
void Lemon(Pen& p, const ObjectLook& look) {
  Pen t = p.Child(0, -0.4, 1, -20);
  t.MoveTo(-0.5, 0)
      .CurveTo(-0.44, -0.06, -0.4, -0.34, 0, -0.34)
      .CurveTo(0.4, -0.34, 0.44, -0.06, 0.5, 0);
  t.CurveTo(0.44, 0.06, 0.4, 0.34, 0, 0.34).CurveTo(-0.4, 0.34, -0.44, 0.06, -0.5, 0).Close();
  t.Paint(look.main);
  Shine(p, -0.14, -0.52, 0.1, 0.05);
}

// The three bananas turn by -12, 0 and 12 degrees about points near their lower ends, so they fan
// out at the top. Painting inside the loop makes a later banana overlap the one before; one paint
// after the loop would lose that layering.
void Banana(Pen& p, const ObjectLook& look) {
  for (int i = 0; i < 3; ++i) {
    Pen b = p.Child(-0.05 + i * 0.06, -0.1, 1, -12 + i * 12);
    b.MoveTo(-0.02, -0.8)
        .CurveTo(0.36, -0.66, 0.36, -0.14, 0.0, 0.02)
        .CurveTo(0.18, -0.2, 0.2, -0.6, -0.06, -0.76);
    b.Close().Paint(look.main);
    b.Circle(-0.04, -0.79, 0.035).Fill(C(kBrown));
  }
}

// Both stalks go into one path and meet at (0.08, -0.92) before the single stroke. Their lower
// ends lie inside the fruit circles, which are painted later and hide them.
void Cherries(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.2, -0.3).CurveTo(-0.16, -0.6, 0.0, -0.8, 0.08, -0.92);
  p.MoveTo(0.22, -0.28)
      .CurveTo(0.2, -0.55, 0.12, -0.8, 0.08, -0.92)
      .StrokeOutlined(C(kLeaf), 0.035);
  LeafAt(p.Child(0.08, -0.9, 1, 70), 0.08, 0.24);
  p.Paint(C(kLeaf));
  p.Circle(-0.2, -0.2, 0.19).Paint(look.main);
  p.Circle(0.22, -0.19, 0.19).Paint(look.main);
  Shine(p, -0.27, -0.26, 0.04, 0.05);
  Shine(p, 0.15, -0.25, 0.04, 0.05);
}

void Strawberry(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, 0)
      .CurveTo(-0.2, -0.08, -0.4, -0.4, -0.36, -0.62)
      .CurveTo(-0.3, -0.8, 0.3, -0.8, 0.36, -0.62);
  p.CurveTo(0.4, -0.4, 0.2, -0.08, 0, 0).Close().Paint(look.main);
  for (int i = 0; i < 9; ++i) {
    // Seeds form three rows of three: i % 3 is the column and i / 3 the row. The middle row shifts
    // right by a net 0.05, and the next line narrows rows by 1, 0.75 and 0.5 to follow the taper.
    // For i = 4, x is 0 + 0.1 - 0.05 = 0.05, drawn at 0.0375, -0.41.
    const double x = -0.2 + (i % 3) * 0.2 + (i / 3 == 1 ? 0.1 : 0) - (i / 3 == 1 ? 0.05 : 0);
    p.Ellipse(x * (1 - (i / 3) * 0.25), -0.58 + (i / 3) * 0.17, 0.018, 0.03);
  }
  p.Fill(C(kButter));
  p.Star(0, -0.74, 0.2, 0.08, 6, -90).Paint(C(kLeaf));
  p.MoveTo(0, -0.78).LineTo(0.02, -0.92).StrokeOutlined(C(kLeaf), 0.035);
}

// Three half discs share one centre and shrink from 0.5 to 0.43 to 0.4, so painting from large to
// small leaves a green and a white rim. The arc from 180 down to 0 passes through the lower side,
// the same side as the seeds at 20 to 160 degrees; 180 to 360 would give the upper half.
void Watermelon(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.5, -0.56).Arc(0, -0.56, 0.5, 180, 0).Close().Paint(C(kLeaf));
  p.MoveTo(-0.43, -0.56).Arc(0, -0.56, 0.43, 180, 0).Close().Fill(C(kSnow));
  p.MoveTo(-0.4, -0.56).Arc(0, -0.56, 0.4, 180, 0).Close().Fill(look.main);
  for (int i = 0; i < 5; ++i) p.Child(0, -0.56, 1, 20 + i * 35).Ellipse(0.24, 0, 0.03, 0.018);
  p.Fill(kInk);
}

void Grapes(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, -0.8).LineTo(0.04, -0.94).StrokeOutlined(C(kBrown), 0.04);
  LeafAt(p.Child(0.04, -0.86, 1, 65), 0.1, 0.26);
  p.Paint(C(kLeaf));
  const int rows[] = {4, 3, 3, 2, 1};
  for (int r = 0; r < 5; ++r) {
    for (int i = 0; i < rows[r]; ++i) {
      // Centres a row on x = 0: four grapes fall at -0.225, -0.075, 0.075 and 0.225. The divisor
      // must stay 2.0, since integer division would push rows of four and two off centre by 0.075.
      // The spacing of 0.15 is less than a grape's width of 0.18, and painting one at a time keeps
      // the overlaps visible.
      p.Circle((i - (rows[r] - 1) / 2.0) * 0.15, -0.72 + r * 0.14, 0.09).Paint(look.main);
    }
  }
  Shine(p, -0.2, -0.76, 0.025, 0.03);
}

// The three leaves start at y = -0.72, below the curved top of the root, so the root is painted
// after them to cover their bases. The three grooves at the end share one path and one Line call.
void Carrot(Pen& p, const ObjectLook& look) {
  for (int i = 0; i < 3; ++i) LeafAt(p.Child(0, -0.72, 1, -25 + i * 25), 0.06, 0.28);
  p.Paint(C(kLeaf));
  p.MoveTo(-0.14, -0.72)
      .CurveTo(-0.14, -0.5, -0.04, -0.1, 0, 0)
      .CurveTo(0.04, -0.1, 0.14, -0.5, 0.14, -0.72);
  p.CurveTo(0.1, -0.78, -0.1, -0.78, -0.14, -0.72).Close().Paint(look.main);
  p.MoveTo(-0.1, -0.55).LineTo(-0.03, -0.53).MoveTo(0.1, -0.4).LineTo(0.03, -0.38);
  p.MoveTo(-0.07, -0.25).LineTo(-0.01, -0.24).Line(look.main.Darker(0.3));
}

// The two side lobes just touch at x = 0, and the middle lobe is painted over them to hide that
// seam. Variant 1 adds a face, whose eyes and mouth are gathered into one path for a single dark
// fill.
void Pumpkin(Pen& p, const ObjectLook& look) {
  GroundShadow(p, 0.46);
  p.MoveTo(0, -0.62).CurveTo(0, -0.72, 0.04, -0.8, 0.1, -0.84).StrokeOutlined(C(kDeepLeaf), 0.07);
  p.Ellipse(-0.24, -0.31, 0.24, 0.31).Ellipse(0.24, -0.31, 0.24, 0.31).Paint(look.main);
  p.Ellipse(0, -0.31, 0.22, 0.31).Paint(look.main);
  Shine(p, -0.08, -0.46, 0.04, 0.1);
  if (look.variant == 1) {
    p.Polygon({-0.16, -0.4, -0.06, -0.4, -0.11, -0.48})
        .Polygon({0.16, -0.4, 0.06, -0.4, 0.11, -0.48});
    p.MoveTo(-0.2, -0.24)
        .LineTo(-0.1, -0.18)
        .LineTo(0, -0.24)
        .LineTo(0.1, -0.18)
        .LineTo(0.2, -0.24);
    p.LineTo(0.1, -0.12).LineTo(-0.1, -0.12).Close().Fill(look.main.Darker(0.55));
  }
}

// The lighter strip reuses the slanted edge of the wedge as its upper side, so moving either end
// of that slope means changing both polygons.
void Cheese(Pen& p, const ObjectLook& look) {
  p.Polygon({-0.48, 0, 0.48, 0, 0.48, -0.7}).Paint(look.main);
  p.Polygon({-0.48, 0, 0.48, -0.7, 0.48, -0.6, -0.36, 0}).Fill(look.main.Lighter(0.35));
  p.Circle(0.26, -0.22, 0.08)
      .Circle(0.06, -0.08, 0.05)
      .Circle(0.38, -0.44, 0.045)
      .Circle(0.32, -0.06, 0.035);
  p.Fill(look.main.Darker(0.18));
}

void Bread(Pen& p, const ObjectLook& look) {
  p.MoveTo(-0.5, -0.1)
      .CurveTo(-0.56, -0.5, -0.3, -0.62, 0, -0.62)
      .CurveTo(0.3, -0.62, 0.56, -0.5, 0.5, -0.1);
  p.CurveTo(0.48, 0, 0.4, 0, 0.3, 0).LineTo(-0.3, 0).CurveTo(-0.4, 0, -0.48, 0, -0.5, -0.1).Close();
  p.Paint(look.main);
  for (int i = 0; i < 3; ++i) p.MoveTo(-0.26 + i * 0.2, -0.5).LineTo(-0.16 + i * 0.2, -0.36);
  p.Stroke(look.main.Lighter(0.5), 0.04);
  Shine(p, -0.26, -0.46, 0.06, 0.03);
}

void Cake(Pen& p, const ObjectLook& look) {
  p.Ellipse(0, -0.04, 0.48, 0.06).Paint(C(kSnow));
  p.RoundRect(-0.4, -0.6, 0.8, 0.56, 0.06).Paint(look.main);
  p.Rect(-0.4, -0.34, 0.8, 0.07).Fill(look.accent);
  // The icing outline runs up and across the top, then returns from right to left in four drips
  // that end at x = 0.2, 0, -0.2 and -0.4. Their control points at y = -0.44 pull the edge down to
  // about -0.46 between those ends. The icing also covers the rounded upper corners of the cake.
  p.MoveTo(-0.4, -0.54).LineTo(-0.4, -0.62).LineTo(0.4, -0.62).LineTo(0.4, -0.54);
  for (int i = 0; i < 4; ++i)
    p.CurveTo(0.35 - i * 0.2, -0.44, 0.3 - i * 0.2, -0.44, 0.2 - i * 0.2, -0.52);
  p.Close().Paint(C(kCream));
  p.Circle(0, -0.7, 0.08).Paint(C(kRed));
  p.MoveTo(0, -0.76).CurveTo(0.02, -0.84, 0.06, -0.86, 0.08, -0.88).Line(C(kLeaf).Darker(0.2));
}

void Cupcake(Pen& p, const ObjectLook& look) {
  p.Polygon({-0.28, -0.42, 0.28, -0.42, 0.2, 0, -0.2, 0}).Paint(look.accent);
  // The pleats lean inwards towards the base, from x = 0.161 at the top to 0.112 at the bottom,
  // which closely matches the wrapper's taper from 0.28 to 0.2.
  for (double x : {-0.14, 0.0, 0.14}) p.MoveTo(x * 1.15, -0.4).LineTo(x * 0.8, -0.04);
  p.Line(look.accent.Darker(0.25));
  p.Circle(-0.18, -0.5, 0.14).Circle(0.18, -0.5, 0.14).Circle(0, -0.6, 0.18).Circle(0, -0.76, 0.11);
  p.Paint(look.main);
  p.Circle(0, -0.9, 0.06).Paint(C(kRed));
  p.Rect(-0.12, -0.64, 0.04, 0.02).Rect(0.06, -0.56, 0.04, 0.02).Rect(-0.02, -0.74, 0.04, 0.02);
  p.Fill(C(kYellow));
}

void Donut(Pen& p, const ObjectLook& look) {
  auto ring = [&](double r) { p.Ellipse(0, -0.4, r, r * 0.86).Ellipse(0, -0.42, 0.12, 0.1); };
  // With the even-odd rule, a point inside both ellipses counts as outside, which opens the hole.
  // Cairo's winding rule would fill the hole if both ellipses run the same way round.
  cairo_set_fill_rule(p.Context(), CAIRO_FILL_RULE_EVEN_ODD);
  ring(0.44);
  p.Paint(C(kWood));
  p.MoveTo(-0.4, -0.42);
  // Traces the wavy upper edge of the icing in 15 degree steps from 180 to 360, with the radius
  // switching between 0.4 and 0.44. Step 0 lands on the starting point at x = -0.4 and step 12 at
  // x = 0.4, where the curve below takes over to close the lower side.
  for (int i = 0; i <= 12; ++i) {
    const double a = (180 + i * 15.0) * 3.14159265358979 / 180;
    const double r = 0.4 + (i % 2) * 0.04;
    p.LineTo(r * std::cos(a), -0.42 + r * 0.86 * std::sin(a));
  }
  p.CurveTo(0.4, -0.2, -0.4, -0.2, -0.4, -0.42).Close();
  // Still under the even-odd rule, this ellipse cuts the icing's hole. It is larger than the
  // dough's hole of 0.12 by 0.1, so a rim of dough shows inside.
  p.Ellipse(0, -0.42, 0.14, 0.12).Fill(look.main);
  // The fill rule is state of the cairo context and outlives this path, so it is put back before
  // the sprinkles and whatever is drawn next.
  cairo_set_fill_rule(p.Context(), CAIRO_FILL_RULE_WINDING);
  // Read in threes: x, y and angle of a sprinkle. The loop count of 5 must match the 15 numbers.
  const double sprinkles[] = {-0.26, -0.5, 25,    0.2, -0.56, -30,   -0.08, -0.66,
                              70,    0.28, -0.36, 50,  -0.3,  -0.34, -60};
  for (int i = 0; i < 5; ++i) {
    p.Child(sprinkles[3 * i], sprinkles[3 * i + 1], 1, sprinkles[3 * i + 2])
        .RoundRect(-0.04, -0.012, 0.08, 0.024, 0.012);
  }
  p.Fill(look.accent);
}

void IceCream(Pen& p, const ObjectLook& look) {
  p.Polygon({-0.2, -0.52, 0.2, -0.52, 0, 0}).Paint(C(kWood));
  p.MoveTo(-0.12, -0.5)
      .LineTo(0.06, -0.14)
      .MoveTo(0.12, -0.5)
      .LineTo(-0.06, -0.14)
      .Line(C(kWood).Darker(0.3));
  p.Circle(0, -0.66, 0.2).Paint(look.main);
  p.MoveTo(-0.22, -0.56)
      .CurveTo(-0.18, -0.46, -0.1, -0.5, -0.06, -0.54)
      .CurveTo(0, -0.46, 0.1, -0.48, 0.22, -0.56);
  p.Close().Paint(look.main);
  p.Circle(0, -0.86, 0.06).Paint(C(kRed));
  Shine(p, -0.08, -0.74, 0.05, 0.035);
  if (look.variant == 1) {
    p.Circle(0, -0.9, 0.16).Paint(look.accent);
    Shine(p, -0.06, -0.96, 0.04, 0.03);
  }
}

void Egg(Pen& p, const ObjectLook& look) {
  p.MoveTo(0, -0.96)
      .CurveTo(0.26, -0.96, 0.36, -0.4, 0.34, -0.3)
      .CurveTo(0.32, -0.08, 0.18, 0, 0, 0);
  p.CurveTo(-0.18, 0, -0.32, -0.08, -0.34, -0.3)
      .CurveTo(-0.36, -0.4, -0.26, -0.96, 0, -0.96)
      .Close();
  p.Paint(look.main);
  if (look.variant == 1) {
    p.MoveTo(-0.33, -0.42)
        .LineTo(-0.2, -0.5)
        .LineTo(-0.08, -0.42)
        .LineTo(0.06, -0.5)
        .LineTo(0.2, -0.42);
    p.LineTo(0.33, -0.5).Stroke(look.accent, 0.06);
    p.Circle(-0.12, -0.24, 0.04).Circle(0.12, -0.24, 0.04).Circle(0, -0.7, 0.05).Fill(look.accent);
  }
  Shine(p, -0.12, -0.66, 0.05, 0.1);
}

void Pineapple(Pen& p, const ObjectLook& look) {
  // The crown fans from -40 to 40 degrees with lengths 0.22, 0.28, 0.34, 0.28 and 0.22. The leaf
  // bases at y = -0.66 disappear under the body, whose top is at -0.68.
  for (int i = 0; i < 5; ++i)
    LeafAt(p.Child(0, -0.66, 1, -40 + i * 20), 0.06, 0.34 - std::abs(i - 2) * 0.06);
  p.Paint(C(kDeepLeaf));
  p.Ellipse(0, -0.34, 0.27, 0.34).Paint(look.main);
  // Paint has used up the body's path, so the same ellipse is built again as a clip. The crossing
  // lines run past the body and are cut at its edge; ClipEnd must follow, or later drawing would
  // be cut too.
  p.Ellipse(0, -0.34, 0.27, 0.34).ClipBegin();
  for (int i = -3; i <= 3; ++i) {
    p.MoveTo(i * 0.14 - 0.3, -0.7).LineTo(i * 0.14 + 0.3, 0.02);
    p.MoveTo(i * 0.14 + 0.3, -0.7).LineTo(i * 0.14 - 0.3, 0.02);
  }
  p.Line(look.main.Darker(0.3));
  p.ClipEnd();
}

void Tomato(Pen& p, const ObjectLook& look) {
  p.Ellipse(0, -0.36, 0.42, 0.35).Paint(look.main);
  p.Star(0, -0.68, 0.16, 0.06, 5, -90).Paint(C(kLeaf));
  Shine(p, -0.2, -0.5, 0.08, 0.05);
}

}  // namespace

// The number before the drawing function counts its variants, so it must grow when a function
// learns a new look.variant; pumpkin, ice cream and egg have 2. Rows that stop at the function,
// such as cake, leave the remaining values to ObjectKind's defaults.
std::vector<ObjectKind> FoodKinds() {
  return {
      {"apple", 0.9, false, {kRed, kGreen, kYellow}, {kLeaf}, 1, Apple, false, 0.75},
      {"pear", 0.75, false, {0xc5d94f, kYellow, kLeaf}, {kLeaf}, 1, Pear, false, 0.8},
      {"orange", 0.85, false, {kOrange, 0xf5b031}, {kLeaf}, 1, Orange, false, 0.75},
      {"lemon", 1.0, true, {kYellow, 0xd7e65a}, {kLeaf}, 1, Lemon, false, 0.65},
      {"banana", 0.7, true, {kYellow, 0xc8d94a}, {kBrown}, 1, Banana, false, 0.85},
      {"cherries", 0.8, false, {kRed, 0xb8334a}, {kLeaf}, 1, Cherries, false, 0.7},
      {"strawberry", 0.75, false, {kRed, kPink}, {kLeaf}, 1, Strawberry, false, 0.65},
      {"watermelon", 1.0, false, {kRed, kPink, kCoral}, {kLeaf}, 1, Watermelon, false, 0.8},
      {"grapes", 0.66, false, {kPurple, kLeaf, 0xb84a7a}, {kLeaf}, 1, Grapes, false, 0.85},
      {"carrot", 0.45, false, {kOrange, 0xf5a442}, {kLeaf}, 1, Carrot, false, 0.9},
      {"pumpkin", 1.0, false, {kOrange, 0xf5b031, kButter}, {kDeepLeaf}, 2, Pumpkin},
      {"cheese", 1.0, true, {kYellow, kButter}, {kYellow}, 1, Cheese, false, 0.8},
      {"bread", 1.1, false, {kWood, 0xdba66e}, {kWood}, 1, Bread, false, 0.85},
      {"cake",
       0.95,
       false,
       {kRose, kButter, kLavender, kMint, kPeach},
       {kPink, kRed, kPurple, kTeal},
       1,
       Cake},
      {"cupcake",
       0.65,
       false,
       {kRose, kCream, kLavender, kMint, kSky},
       {kTeal, kPink, kOrange, kBlue},
       1,
       Cupcake,
       false,
       0.85},
      {"donut",
       1.0,
       false,
       {kPink, kRose, kLavender, kMint, 0x8e5b3c},
       {kYellow, kTeal, kSnow, kBlue},
       1,
       Donut,
       false,
       0.75},
      {"ice cream",
       0.5,
       false,
       {kRose, kMint, kButter, kLavender, kPeach},
       {kSky, kCream, kRose, kMint},
       2,
       IceCream,
       false,
       0.9},
      {"egg",
       0.7,
       false,
       {kCream, kSnow, kSand, kSky, kRose},
       {kRed, kBlue, kPurple, kTeal},
       2,
       Egg,
       false,
       0.6},
      {"pineapple", 0.6, false, {kYellow, 0xf5b031}, {kDeepLeaf}, 1, Pineapple, false, 1.05},
      {"tomato", 0.9, false, {kRed, 0xf07a3a}, {kLeaf}, 1, Tomato, false, 0.7},
  };
}

}  // namespace art

}  // namespace levelgen
