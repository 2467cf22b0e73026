/*
 * Draws the word mark as one sprite, from stroked centre lines and not from a font. Each letter
 * pairs a skeleton with a place, a tilt and a colour, and LetterFrame turns these into a child pen
 * in which the skeleton keeps its page heights. The sprite's callback runs over the letters twice,
 * first for the shadows and then for the coloured strokes. Both passes need the same frame and
 * lift, or shadow and letter drift apart.
 */
#include "tools/artgen/Logo.h"

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Marks.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kWidth = 1000;
constexpr int kHeight = 360;
constexpr double kStroke = 46;
constexpr double kBaseline = 262;
// A y position on the page, which grows downwards: the small letters start near 148 and stand on
// 262.
constexpr double kXHeight = 148;
constexpr double kAscender = 64;

struct Letter {
  double centreX;
  double tilt;
  std::uint32_t colour;
  Shape skeleton;
};

// The lowercase letters as centre lines around their own centre x; y is on the page.
std::vector<Letter> Letters() {
  const double b = kBaseline, x = kXHeight;
  // The order matters: LogoSprite puts the star on entry 1, and Lift goes by the index.
  return {
      {300, -4, kCoral,
       [=](Pen& q) {
         q.MoveTo(-40, x).LineTo(-40, 212).Arc(0, 212, 40, 180, 0).LineTo(40, x);
         q.MoveTo(40, x).LineTo(40, b);
       }},
      {392, 3, kOrange, [=](Pen& q) { q.MoveTo(0, x + 8).LineTo(0, b); }},
      {458, -3, kGreen, [=](Pen& q) { q.MoveTo(0, kAscender).LineTo(0, b); }},
      {526, 4, kTeal, [=](Pen& q) { q.MoveTo(0, kAscender).LineTo(0, b); }},
      {626, -3, kBlue,
       [=](Pen& q) {
         q.Circle(-6, 210, 46);
         q.MoveTo(42, x + 6).LineTo(42, b);
       }},
      {742, 3, kPurple,
       [=](Pen& q) {
         q.MoveTo(-40, x).LineTo(-40, b);
         q.MoveTo(-40, 200).Arc(0, 200, 40, 180, 360).LineTo(40, b);
       }},
      {862, -4, kPink,
       [=](Pen& q) {
         q.MoveTo(-44, 206).LineTo(46, 206);
         q.Arc(0, 206, 48, 360, 42);
       }},
  };
}

// Each letter leans a little about the middle of its x-height, so the word bounces.
Pen LetterFrame(Pen& page, const Letter& letter, double lift) {
  const double pivotY = kBaseline - kXHeight / 2;
  // The second child takes the pivot's height off again, so skeletons can keep using page y. With
  // pivotY 188, tilt 3 and lift -6, the point (0, 188) of the second letter lands on (392, 182).
  return page.Child(letter.centreX, pivotY + lift, 1, letter.tilt).Child(0, -pivotY);
}

void StrokeSkeleton(Pen& p, const Shape& skeleton, double width, const Colour& colour) {
  skeleton(p);
  cairo_t* cr = p.Context();
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawLetter(Pen& page, const Letter& letter, double lift) {
  Pen p = LetterFrame(page, letter, lift);
  const Colour colour = Colour::Hex(letter.colour);
  PaintUnion(p, {}, {{letter.skeleton, kStroke}}, colour, 3.5);
  // The glossy streak stays inside the stroke: offset by less than half its width.
  Pen streak = p.Child(-kStroke * 0.13, -kStroke * 0.14);
  // The shift is about 8.8 long and half the streak is 4.6, so its far edge lies 13.4 from the
  // centre line, within the stroke's 23.
  StrokeSkeleton(streak, letter.skeleton, kStroke * 0.2, kWhite.WithAlpha(0.45));
}

void Magnifier(Pen& p) {
  const double cx = 128, cy = 168, r = 84;
  PaintUnion(
      p, {},
      {{[=](Pen& q) { q.MoveTo(cx + r * 0.7, cy + r * 0.7).LineTo(cx + r * 1.28, cy + r * 1.28); },
        kStroke * 1.15}},
      Colour::Hex(kWood), 3.5);
  // The ring, painted later, covers the rim of the glass and the inner end of the handle.
  p.Circle(cx, cy, r).Fill(Colour::Hex(kSky).Lighter(0.35).WithAlpha(0.85));
  p.EllipseArc(cx, cy, r * 0.62, r * 0.62, 200, 260).Stroke(kWhite.WithAlpha(0.9), 12);
  PaintUnion(p, {}, {{[=](Pen& q) { q.Circle(cx, cy, r); }, kStroke}},
             Colour::Hex(kRed).Mix(Colour::Hex(kCoral), 0.3), 3.5);
  p.EllipseArc(cx, cy, r, r, 195, 250).Stroke(kWhite.WithAlpha(0.45), kStroke * 0.2);
}

double Lift(std::size_t index) { return index % 2 == 0 ? 0 : -6; }

}  // namespace

SpriteArt LogoSprite() {
  return {"logo", kWidth, kHeight, [](Pen& page) {
            const std::vector<Letter> letters = Letters();
            // A soft shadow of the whole word sets it on the screen.
            Pen shadow = page.Child(0, 10);
            for (std::size_t i = 0; i < letters.size(); ++i) {
              Pen s = LetterFrame(shadow, letters[i], Lift(i));
              // The extra 7 makes room for DrawLetter's 3.5 outline on both sides.
              StrokeSkeleton(s, letters[i].skeleton, kStroke + 7, kInk.WithAlpha(0.2));
            }
            Magnifier(page);
            for (std::size_t i = 0; i < letters.size(); ++i) DrawLetter(page, letters[i], Lift(i));
            // The star shares its stem's frame so that both lean together.
            Pen dot = LetterFrame(page, letters[1], Lift(1));
            GoldStar(dot, 0, kXHeight - 62, 38);
          }};
}

}  // namespace artgen
