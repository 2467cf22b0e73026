/*
 * Paints the level's marks, badges and particles as named sprites. Each helper returns a SpriteArt
 * whose callback draws on a Pen in the sprite's own pixels, working from back to front: glow or
 * shadow, then the body, then highlights and glyphs. Pictures that stand in for each other, such
 * as the full and the empty heart or star, take their outline from one shape function so that they
 * line up. GoldStar and HintLamp also serve other files, which pass in a pen with a frame of their
 * own.
 */
#include "tools/artgen/Marks.h"

#include <cmath>

#include "tools/artgen/Controls.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using namespace palette;

constexpr double kPi = 3.14159265358979323846;

const Colour kGold = Colour::Hex(kYellow).Mix(Colour::Hex(kOrange), 0.25);
const Colour kHeartRed = Colour::Hex(kRed);
// Shared by the empty star, the empty heart and the unticked checkmark, so a change here moves all
// three.
const Colour kSlot = Colour::Hex(kLavender).Darker(0.3);
// Shared by the ticked checkmark, the found circle and the ad badge.
const Colour kFoundGreen = Colour::Hex(kGreen).Mix(Colour::Hex(kLeaf), 0.4);
const Colour kHintBlue = Colour::Hex(kPurple).Mix(Colour::Hex(kBlue), 0.45);

// The inner radius and the corner rounding are fractions of the outer radius, so the star keeps
// its proportions at any size. The values are captured by copy because the returned shape outlives
// this call.
Shape StarShape(double cx, double cy, double radius) {
  return [=](Pen& p) {
    RoundedPolygon(p, StarCorners(cx, cy, radius, radius * 0.52, 5), radius * 0.14);
  };
}

SpriteArt Star(const char* name, int size) {
  // The centre sits 3% low because an upright star reaches a full radius up but only about 0.81 of
  // it down. At size 224 the radius is 107 and the centre y 118.72, so the tips span roughly 12 to
  // 205.
  return {name, size, size,
          [size](Pen& p) { GoldStar(p, size / 2.0, size / 2.0 + size * 0.03, size / 2.0 - 5); }};
}

SpriteArt EmptyStar(const char* name, int size) {
  return {name, size, size, [size](Pen& p) {
            const double c = size / 2.0, r = size / 2.0 - 5;
            // Same centre and radius as in Star, so an empty star lies exactly under a full one of
            // equal size.
            const Shape star = StarShape(c, c + size * 0.03, r);
            star(p);
            p.Paint(kSlot.Lighter(0.2));
            // The dent is centred a further 3% of the size below the star, which leaves a wider
            // rim at the top than a centred one would.
            Pen inner = p.Child(c, c + size * 0.06, 0.72);
            StarShape(0, 0, r)(inner);
            inner.Fill(kInk.WithAlpha(0.14));
          }};
}

Shape HeartShape(double w, double h) {
  // Leaves 6 pixels at each side, 8 above and 6 below; the shading range in Heart, 8 to h - 6, has
  // to follow these numbers.
  return [=](Pen& p) { HeartPath(p, w / 2, 8, w - 12, h - 14); };
}

SpriteArt Heart(bool full) {
  constexpr int w = 96, h = 88;
  return {full ? "heart_full" : "heart_empty", w, h, [full](Pen& p) {
            const Shape heart = HeartShape(w, h);
            if (full) {
              PaintShaded(p, heart, kHeartRed, 8, h - 6, 0.35);
              Sheen(p, heart, w * 0.3, h * 0.3, 13, 9, 0.55);
            } else {
              heart(p);
              p.Paint(kSlot);
              // Scaling by 0.6 about y 49.28 puts the dent between about 25.5 and 69.9, well
              // inside the outer heart's 8 to 82.
              Pen inner = p.Child(w / 2.0, h * 0.56, 0.6);
              HeartPath(inner, 0, -h * 0.45, w - 12, h - 14);
              inner.Fill(kInk.WithAlpha(0.16));
            }
          }};
}

SpriteArt BrokenHeart() {
  constexpr int w = 240, h = 220;
  return {"heart_broken", w, h, [](Pen& p) {
            const Shape heart = [](Pen& q) { HeartPath(q, 0, 14, 200, 190); };
            // Offsets from the heart's middle line, top to bottom. Both halves use the same
            // points, so their broken edges match.
            const std::vector<Point> crack = {{0, 34}, {-14, 80}, {12, 118}, {-10, 160}, {0, 206}};
            // Two halves split along a zigzag, leaning apart.
            for (int side : {-1, 1}) {
              Pen half = p.Child(w / 2.0 + side * 8, 0, 1, side * 8);
              half.MoveTo(crack[0].x, crack[0].y);
              for (const Point& c : crack) half.LineTo(c.x, c.y);
              // Runs far outside the heart, which reaches only 100 to each side and from 14 to
              // 204, so the zigzag is the one edge of this clip that cuts it.
              half.LineTo(side * 140, 230).LineTo(side * 140, -20).LineTo(0, -20).Close();
              half.ClipBegin();
              PaintShaded(half, heart, kHeartRed, 14, 204, 0.35);
              if (side < 0) Sheen(half, heart, -56, 64, 22, 14, 0.5);
              // A second clip inside the first keeps the crack's line from running out past the
              // heart at the top and bottom.
              heart(half);
              half.ClipBegin();
              half.MoveTo(crack[0].x, crack[0].y);
              for (const Point& c : crack) half.LineTo(c.x, c.y);
              // The half's clip cuts away the outer side of this stroke, so double the width
              // leaves one outline's width to see.
              half.Stroke(kHeartRed.Outline(), 2 * kOutlinePx);
              half.ClipEnd();
              // Two clips were begun in this pass and both must end before the other half is
              // drawn, or that half would be cut by them too.
              half.ClipEnd();
            }
          }};
}

// Variant 0 is the empty slot, 2 a plain white disc, and any other value the green disc with its
// tick. All use the same size and radius, so they can be stacked without a shift.
SpriteArt Checkmark(const char* name, int variant) {
  constexpr int size = 84;
  return {name, size, size, [variant](Pen& p) {
            const double c = size / 2.0, r = size / 2.0 - 6;
            const Shape disc = [=](Pen& q) { q.Circle(c, c, r); };
            if (variant == 0) {
              disc(p);
              p.Paint(kSlot);
              // With r = 36 the dent has radius 29 and sits 3 lower, so the rim is 10 wide at the
              // top and 4 at the bottom.
              p.Circle(c, c + 3, r - 7).Fill(kInk.WithAlpha(0.16));
              return;
            }
            if (variant == 2) {
              // The bright flash laid over an opening mark and faded out.
              disc(p);
              p.Fill(kWhite);
              return;
            }
            PaintShaded(p, disc, kFoundGreen, c - r, c + r, 0.35);
            Sheen(p, disc, c, c - r * 0.5, r * 0.75, r * 0.4, 0.3);
            DrawGlyph(p, CheckGlyph, c, c + 1, r * 1.5);
          }};
}

SpriteArt FoundCircle() {
  constexpr int size = 176;
  return {
      "found_circle", size, size, [](Pen& p) {
        const double c = size / 2.0;
        // The stroke is centred on radius 75 and 11 wide, so it ends at 80.5 and leaves 7.5 pixels
        // to the sprite's edge for the outline.
        PaintUnion(p, {}, {{[=](Pen& q) { q.Circle(c, c, c - 13); }, 11}}, kFoundGreen, kOutlinePx);
        p.Arc(c, c, c - 13, 200, 250).Stroke(kWhite.WithAlpha(0.7), 4);
      }};
}

SpriteArt HintCircle() {
  constexpr int size = 200;
  return {"hint_circle", size, size, [](Pen& p) {
            const double c = size / 2.0;
            cairo_t* cr = p.Context();
            cairo_save(cr);
            cairo_set_line_width(cr, 26);
            // cairo takes radians here, while the Pen's own arcs take degrees. The halo covers
            // radii 63 to 89 and the yellow ring 71 to 81, so the halo shows on both sides of it.
            cairo_arc(cr, c, c, c - 24, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 0.96, 0.7, 0.4);
            cairo_stroke(cr);
            cairo_restore(cr);
            PaintUnion(p, {}, {{[=](Pen& q) { q.Circle(c, c, c - 24); }, 10}}, Colour::Hex(kYellow),
                       kOutlinePx);
          }};
}

void Twinkle(Pen& p, double cx, double cy, double r, const Colour& colour) {
  // The corners go round in order, a tip and then a waist. The waists lie on the diagonals at
  // about 0.31 of r, which gives the four points their thin shape.
  RoundedPolygon(p,
                 {{cx, cy - r},
                  {cx + r * 0.22, cy - r * 0.22},
                  {cx + r, cy},
                  {cx + r * 0.22, cy + r * 0.22},
                  {cx, cy + r},
                  {cx - r * 0.22, cy + r * 0.22},
                  {cx - r, cy},
                  {cx - r * 0.22, cy - r * 0.22}},
                 r * 0.08);
  p.Paint(colour);
}

SpriteArt HintStar() {
  constexpr int size = 52;
  return {"hint_star", size, size, [](Pen& p) {
            // The glow comes first and fades out by the sprite's edge at 26; the star's tips stop
            // at 20, so light shows around them.
            Glow(p.Context(), size / 2.0, size / 2.0, size / 2.0, Colour::Hex(kYellow, 0.5));
            Twinkle(p, size / 2.0, size / 2.0, size / 2.0 - 6, Colour::Hex(kButter).Lighter(0.4));
          }};
}

SpriteArt Sparkle() {
  constexpr int size = 72;
  return {"sparkle", size, size, [](Pen& p) {
            Glow(p.Context(), size / 2.0, size / 2.0, size / 2.0, kWhite.WithAlpha(0.7));
            Twinkle(p, size / 2.0, size / 2.0, size / 2.0 - 8, kWhite);
          }};
}

SpriteArt MissMark() {
  constexpr int size = 112;
  return {"miss_mark", size, size, [](Pen& p) {
            const double c = size / 2.0;
            const Shape cross = [=](Pen& q) {
              // Both bars go into one path through temporary child pens, so the cross is shaded as
              // a single shape with no seam where they meet.
              q.Child(c, c, 1, 45).RoundRect(-12, -44, 24, 88, 12);
              q.Child(c, c, 1, -45).RoundRect(-12, -44, 24, 88, 12);
            };
            PaintShaded(p, cross, Colour::Hex(kRed), c - 44, c + 44, 0.35);
            // Uses the frame of the second bar, so the streak runs along its upper left arm.
            p.Child(c, c, 1, -45).RoundRect(-5, -36, 6, 30, 3).Fill(kWhite.WithAlpha(0.55));
          }};
}

SpriteArt Lamp(const char* name, int w, int h) {
  return {name, w, h, [w, h](Pen& p) { HintLamp(p, w / 2.0, h / 2.0, h - 10); }};
}

void HintButtonBase(Pen& p, double x, double y, double size, bool pressed) {
  // The body is taller than it is wide by the lip, so callers must leave that much extra room
  // below.
  ButtonBody(p, x, y, size, size + kButtonLip, size, kHintBlue, pressed);
}

SpriteArt HintButton(bool pressed) {
  constexpr int size = 212;
  // Both states share one size and one position, so swapping the sprites doesn't move the button.
  return {pressed ? "hint_button_pressed" : "hint_button", size,
          size + static_cast<int>(kButtonLip),
          [pressed](Pen& p) { HintButtonBase(p, 4, 4, size - 8, pressed); }};
}

// The red count badge; the game writes the number over it.
void CountBadge(Pen& p, double cx, double cy, double r) {
  const Shape disc = [=](Pen& q) { q.Circle(cx, cy, r); };
  DropShadow(p, disc, 3);
  disc(p);
  p.Paint(kWhite);
  // The red disc is 6 smaller than the white one beneath, and that difference is the white rim.
  PaintShaded(
      p, [=](Pen& q) { q.Circle(cx, cy, r - 6); }, Colour::Hex(kRed), cy - r, cy + r, 0.3);
}

void AdBadge(Pen& p, double cx, double cy, double r) {
  const Shape disc = [=](Pen& q) { q.Circle(cx, cy, r); };
  DropShadow(p, disc, 3);
  disc(p);
  p.Paint(kWhite);
  PaintShaded(
      p, [=](Pen& q) { q.Circle(cx, cy, r - 6); }, kFoundGreen, cy - r, cy + r, 0.3);
  DrawGlyph(p, VideoGlyph, cx, cy, r * 1.15);
}

SpriteArt Badge(const char* name, bool ad) {
  constexpr int size = 76;
  return {name, size, size, [ad](Pen& p) {
            const double c = size / 2.0;
            // With c = 38 the disc spans y 4 to 70 of 76; the extra room below takes the shadow,
            // which is offset by 3.
            ad ? AdBadge(p, c, c - 1, c - 5) : CountBadge(p, c, c - 1, c - 5);
          }};
}

SpriteArt HintFace(const char* name, bool ad) {
  constexpr int size = 240;
  return {name, size, size, [ad](Pen& p) {
            const double body = 200;
            // The body moves 8 left of centre to make room for the badge on its upper right
            // corner, which reaches x 194 + 34 = 228 of 240.
            const double x = (size - body) / 2 - 8, y = 22;
            HintButtonBase(p, x, y, body, false);
            // The lamp is centred on the button's face and not on the whole body with its lip; the
            // pressed flag must match the one given to HintButtonBase.
            HintLamp(p, x + body / 2, ButtonFaceCentreY(y, body + kButtonLip, false), body * 0.6);
            const double bx = x + body - 18, by = y + 24;
            ad ? AdBadge(p, bx, by, 34) : CountBadge(p, bx, by, 34);
          }};
}

SpriteArt Dot() {
  constexpr int size = 32;
  return {"particle_dot", size, size,
          [](Pen& p) { Glow(p.Context(), size / 2.0, size / 2.0, size / 2.0, kWhite); }};
}

SpriteArt Confetti() {
  return {"confetti", 28, 40, [](Pen& p) { p.RoundRect(4, 4, 20, 32, 6).Paint(kWhite); }};
}

}  // namespace

void GoldStar(Pen& p, double cx, double cy, double radius) {
  const Shape star = StarShape(cx, cy, radius);
  // The shading ends at 0.8 of the radius because the lower tips of an upright star lie about
  // there.
  PaintShaded(p, star, kGold, cy - radius, cy + radius * 0.8, 0.4);
  Pen inner = p.Child(cx, cy, 0.62);
  StarShape(0, 0, radius)(inner);
  inner.Fill(Colour::Hex(kButter).Lighter(0.3).WithAlpha(0.55));
  Sheen(p, star, cx - radius * 0.22, cy - radius * 0.42, radius * 0.24, radius * 0.14, 0.75);
}

void HintLamp(Pen& p, double cx, double cy, double height) {
  // The lamp is laid out in units of a hundredth of its height, from -50 at the top of the bulb to
  // 49 at the foot. At height 122 one unit is 1.22 pixels.
  const double s = height / 100.0;
  Pen lamp = p.Child(cx, cy, s);
  // Drawn in the caller's frame and not the lamp's, so its offset and radius are multiplied by s
  // by hand. It comes before the bulb to lie behind it.
  Glow(p.Context(), cx, cy - 12 * s, 52 * s, Colour::Hex(kButter, 0.55));
  const Shape bulb = [](Pen& q) {
    q.MoveTo(-18, 22).CurveTo(-20, 8, -36, 0, -36, -18).CurveTo(-36, -38, -20, -50, 0, -50);
    q.CurveTo(20, -50, 36, -38, 36, -18).CurveTo(36, 0, 20, 8, 18, 22).Close();
  };
  PaintShaded(lamp, bulb, Colour::Hex(kYellow), -50, 22, 0.45);
  lamp.MoveTo(-9, 20).LineTo(-6, -4).CurveTo(-4, -12, 4, -12, 6, -4).LineTo(9, 20);
  lamp.Stroke(Colour::Hex(kOrange).Mix(kWhite, 0.1), 3.2);
  Sheen(lamp, bulb, -14, -30, 9, 13, 0.7);
  // The base starts at 21 and the bulb ends at 22, so painting the base last hides the bulb's flat
  // lower edge.
  lamp.RoundRect(-19, 21, 38, 11, 5).RoundRect(-17, 31, 34, 10, 5).Paint(Colour::Hex(kStone));
  lamp.RoundRect(-10, 40, 20, 9, 4).Paint(Colour::Hex(kCharcoal));
}

std::vector<SpriteArt> MarkSprites() {
  // rate_star_full and rate_star_empty must keep equal sizes, since their outlines are worked out
  // from the size.
  return {Heart(true),
          Heart(false),
          BrokenHeart(),
          Checkmark("checkmark_off", 0),
          Checkmark("checkmark_on", 1),
          Checkmark("checkmark_on_bright", 2),
          FoundCircle(),
          HintCircle(),
          HintStar(),
          Star("star_big", 224),
          Star("star_small", 72),
          Star("star_counter", 108),
          Star("rate_star_full", 156),
          EmptyStar("rate_star_empty", 156),
          MissMark(),
          Lamp("lamp", 112, 132),
          HintButton(false),
          HintButton(true),
          Badge("badge", false),
          Badge("badge_ad", true),
          HintFace("hint_button_face", false),
          HintFace("hint_button_face_ad", true),
          Sparkle(),
          Dot(),
          Confetti()};
}

}  // namespace artgen
