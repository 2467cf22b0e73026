/*
 * Paints the sprites of the meta screens: the chest whole and in parts, cards, ribbons, badges,
 * the padlock and the hint reward. The chest's box, lid and lock plate are drawn by functions that
 * take a y position, so the whole chest and its separate parts come from the same drawing. Much of
 * the work follows one pattern: a shape is built as a function, painted, then built again as a
 * clip for the details on it. Painting order gives the depth, so moving a call can bury a part.
 */
#include "tools/artgen/MetaSprites.h"

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Marks.h"
#include "tools/artgen/Panels.h"
#include "tools/artgen/Props.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using namespace palette;

// Space kept between a shape and the sprite's edge, so that outlines aren't cropped.
constexpr double kMargin = 4;
// LidShape, the gold bands and the open lid's inside are written out for a width of 300 and don't
// follow this value. The bands, for example, span 62 to 86 and 214 to 238, mirrored about 150.
constexpr int kChestWidth = 300;

const Colour kChestWood = Colour::Hex(kWood).Mix(Colour::Hex(kCoral), 0.15);
const Colour kGoldBand = Colour::Hex(kYellow).Mix(Colour::Hex(kOrange), 0.3);

// The chest's box, its top edge at `top`.
void ChestBase(Pen& p, double top) {
  const double h = 132;
  const Shape box = [=](Pen& q) { q.RoundRect(22, top, kChestWidth - 44, h, 18); };
  PaintShaded(p, box, kChestWood, top, top + h, 0.2);
  // The shape is called again to lay its path anew, this time as the clip that holds planks and
  // bands inside the rounded box.
  box(p);
  p.ClipBegin();
  // The two seams split the height of 132 into three planks of 44.
  for (double y : {top + 44, top + 88}) p.MoveTo(22, y).LineTo(kChestWidth - 22, y);
  p.Line(kChestWood.Darker(0.35));
  for (double x : {62.0, 214.0})
    PaintShaded(
        p, [=](Pen& q) { q.Rect(x, top - 4, 24, h + 8); }, kGoldBand, top, top + h, 0.3);
  p.ClipEnd();
  // The bands were painted right up to the box's edge, so its outline is drawn once more on top.
  box(p);
  p.Line(kChestWood.Outline());
}

// The lock plate sits over the seam of box and lid, so it is drawn last.
void ChestLock(Pen& p, double top) {
  const Shape plate = [=](Pen& q) { q.RoundRect(kChestWidth / 2.0 - 26, top - 14, 52, 58, 12); };
  PaintShaded(p, plate, kGoldBand, top - 14, top + 44, 0.35);
  // The slot starts at top + 12, above the circle's lower edge at top + 17, so the two join into
  // one keyhole.
  p.Circle(kChestWidth / 2.0, top + 10, 7)
      .RoundRect(kChestWidth / 2.0 - 3.5, top + 12, 7, 16, 3)
      .Fill(kInk);
}

// The lid is 108 high and spans x 16 to 284, so it overhangs the box, 22 to 278, by 6 on each
// side.
Shape LidShape(double bottom) {
  return [=](Pen& q) {
    q.MoveTo(16, bottom)
        .LineTo(16, bottom - 48)
        .CurveTo(16, bottom - 100, 70, bottom - 108, 150, bottom - 108);
    q.CurveTo(230, bottom - 108, 284, bottom - 100, 284, bottom - 48).LineTo(284, bottom).Close();
  };
}

void ChestLid(Pen& p, double bottom) {
  const Shape lid = LidShape(bottom);
  PaintShaded(p, lid, kChestWood, bottom - 108, bottom, 0.3);
  lid(p);
  p.ClipBegin();
  // The bands run from 12 above the lid to 10 below its edge, and the clip trims them to the
  // curve.
  for (double x : {62.0, 214.0})
    PaintShaded(
        p, [=](Pen& q) { q.Rect(x, bottom - 120, 24, 130); }, kGoldBand, bottom - 108, bottom,
        0.35);
  p.ClipEnd();
  lid(p);
  p.Line(kChestWood.Outline());
  // The rim is wider than the lid and hangs 6 below it, so it can be painted only after the clip
  // has ended.
  PaintShaded(
      p, [=](Pen& q) { q.RoundRect(10, bottom - 16, kChestWidth - 20, 22, 9); }, kGoldBand,
      bottom - 16, bottom + 6, 0.3);
  Sheen(p, lid, 110, bottom - 84, 70, 12, 0.35);
}

SpriteArt ChestClosed() {
  return {"chest_closed",
          kChestWidth,
          280,
          [](Pen& p) {
            p.Ellipse(kChestWidth / 2.0, 262, 130, 14).Fill(kInk.WithAlpha(0.15));
            ChestBase(p, 126);
            // The lid's edge is at 132 and its rim reaches 138, which covers the top of the box at
            // 126. It has to come after the box, and the lock after both.
            ChestLid(p, 132);
            ChestLock(p, 126);
          },
          {0.5, 0.1}};
}

SpriteArt ChestOpen() {
  return {
      "chest_open",
      kChestWidth,
      340,
      [](Pen& p) {
        // The box below ends at 186 + 132 = 318, 4 above the shadow's centre, the same distance as
        // in the closed chest.
        p.Ellipse(kChestWidth / 2.0, 322, 130, 14).Fill(kInk.WithAlpha(0.15));
        // The lid thrown back shows its inside above the box.
        const Shape inside = [](Pen& q) {
          q.MoveTo(26, 190)
              .LineTo(10, 70)
              .CurveTo(40, 40, 260, 40, 290, 70)
              .LineTo(274, 190)
              .Close();
        };
        PaintShaded(p, inside, kChestWood.Darker(0.35), 40, 190, 0.15);
        PaintShaded(
            p, [](Pen& q) { q.RoundRect(4, 56, kChestWidth - 8, 24, 10); }, kGoldBand, 56, 80, 0.3);
        // The dark opening starts at 176 and the box is painted over it from 186 on, so a strip of
        // 10 stays visible behind the front edge.
        p.RoundRect(26, 176, kChestWidth - 52, 40, 14).Paint(Colour::Hex(kDarkWood).Darker(0.4));
        // Centred on the box's top edge. The box is painted afterwards and hides the lower part,
        // so the light seems to rise from inside.
        Glow(p.Context(), kChestWidth / 2.0, 186, 150, Colour::Hex(kButter, 0.9));
        for (const Point& s : {Point{84, 130}, Point{210, 110}, Point{150, 80}}) {
          p.Star(s.x, s.y, 14, 5, 4, 0).Fill(kWhite);
        }
        // The front of the chest comes after everything that lies in or behind it.
        ChestBase(p, 186);
        ChestLock(p, 186);
      },
      {0.5, 0.1}};
}

SpriteArt ChestBaseSprite() {
  return {"chest_base",
          kChestWidth,
          160,
          [](Pen& p) {
            // The lock plate rises 14 above the box, so a top of 18 leaves 4 pixels over it.
            ChestBase(p, 18);
            ChestLock(p, 18);
          },
          {0.5, 0.0}};
}

SpriteArt ChestLidSprite() {
  // With its edge at 118 the lid starts at 10 and the rim ends at 124, inside the height of 132.
  return {"chest_lid", kChestWidth, 132, [](Pen& p) { ChestLid(p, 118); }, {0.5, 0.1}};
}

SpriteArt GoalCard() {
  constexpr int w = 200, h = 180;
  return {"goal_card",
          w,
          h,
          [](Pen& p) {
            const Shape card = [](Pen& q) {
              // The card ends at y 168 of 180; the 12 pixels below it take the shadow, which is
              // offset by 8.
              q.RoundRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin - 8, 36);
            };
            DropShadow(p, card, 8, 0.2);
            PaintShaded(p, card, Colour::Hex(kCream), kMargin, h - 12, 0.5);
            p.RoundRect(kMargin + 14, kMargin + 8, w - 2 * kMargin - 28, 6, 3)
                .Fill(kWhite.WithAlpha(0.9));
          },
          {0.5, 0.5},
          {48, 56, 48, 48}};
}

SpriteArt IconSlot() {
  constexpr int size = 196;
  return {"goal_icon_slot", size, size, [](Pen& p) {
            const Shape slot = [](Pen& q) {
              q.RoundRect(kMargin, kMargin, size - 2 * kMargin, size - 2 * kMargin, 34);
            };
            slot(p);
            p.Paint(Colour::Hex(kSky).Mix(Colour::Hex(kCream), 0.55));
            slot(p);
            p.ClipBegin();
            Glow(p.Context(), size / 2.0, size / 2.0, size * 0.55, kWhite.WithAlpha(0.8));
            // The band starts above the slot and ends at 16, so after clipping just its lower part
            // is seen, as a shadow under the slot's upper edge.
            p.RoundRect(-10, -30, size + 20, 46, 20).Fill(kInk.WithAlpha(0.08));
            p.ClipEnd();
          }};
}

SpriteArt AreaCard() {
  constexpr int size = 220;
  return {"area_card",
          size,
          size,
          [](Pen& p) {
            const Colour frame = Colour::Hex(kWood).Lighter(0.25);
            const Shape card = [](Pen& q) {
              q.RoundRect(kMargin, kMargin, size - 2 * kMargin, size - 2 * kMargin - 8, 44);
            };
            DropShadow(p, card, 8, 0.22);
            PaintShaded(p, card, frame, kMargin, size - 12, 0.3);
            // The cream panel is inset by 14 on all sides. The 36 is twice 14 plus the 8 that the
            // frame itself gives up for its shadow, so panel and frame end at 194 and 208.
            p.RoundRect(kMargin + 14, kMargin + 14, size - 2 * kMargin - 28,
                        size - 2 * kMargin - 36, 32)
                .Paint(Colour::Hex(kCream));
          },
          {0.5, 0.5},
          {64, 72, 64, 64}};
}

// The colour is captured by copy: the callers pass temporaries, which are gone by the time the
// callback draws.
SpriteArt Header(const char* name, const Colour& colour) {
  constexpr int w = 440, h = 124;
  return {
      name,
      w,
      h,
      [colour](Pen& p) { Ribbon(p, kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, colour); },
      {0.5, 0.5},
      {120, 0, 120, 0}};
}

SpriteArt ComingSoon() {
  constexpr int w = 540, h = 600;
  return {"area_coming_soon", w, h, [](Pen& p) {
            const Shape frame = [](Pen& q) {
              q.RoundRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, 40);
            };
            frame(p);
            p.PaintGradient(Colour::Hex(kLavender).Lighter(0.3), Colour::Hex(kSky), 0, h);
            frame(p);
            // Clouds may cross the frame's border, as the one placed at y 600, below the frame's
            // end at 596, so they are clipped to its rounded shape.
            p.ClipBegin();
            Prop(p.Context(), "cloud", 120, 210, 120, {0xfbe3ea, kSnow});
            Prop(p.Context(), "cloud", 430, 330, 100, {kSnow, kSnow, 1});
            Prop(p.Context(), "cloud", 250, 600, 220, {0xe6e0f5, kSnow});
            p.ClipEnd();
            // A bold question mark, drawn as a stroked hook and a dot.
            PaintUnion(p, {[](Pen& q) { q.Circle(w / 2.0, 438, 26); }},
                       {{[](Pen& q) {
                           // The arc runs from the left over the top to 20 degrees past the right
                           // side, then the curve leads back to the middle and down to 360. The
                           // dot's upper edge is at 412, which leaves a gap below the hook.
                           q.Arc(w / 2.0, 230, 78, 190, 380)
                               .CurveTo(w / 2.0 + 60, 300, w / 2.0, 300, w / 2.0, 360);
                         },
                         46}},
                       kWhite, 4);
          }};
}

SpriteArt Badge(const char* name, const Colour& colour, GlyphDraw glyph) {
  constexpr int size = 120;
  return {name, size, size, [colour, glyph](Pen& p) {
            const double c = size / 2.0;
            // The disc spans y 6 to 110 of 120, which leaves the larger gap below for the shadow.
            const Shape disc = [=](Pen& q) { q.Circle(c, c - 2, c - 8); };
            DropShadow(p, disc, 4);
            disc(p);
            p.Paint(kWhite);
            PaintShaded(
                p, [=](Pen& q) { q.Circle(c, c - 2, c - 16); }, colour, 16, size - 16, 0.35);
            DrawGlyph(p, glyph, c, c - 2, size * 0.5);
          }};
}

SpriteArt ChestHintBubble() {
  constexpr int w = 200, h = 160;
  return {"chest_hint_bubble",
          w,
          h,
          [](Pen& p) {
            const Shape bubble = [](Pen& q) {
              q.RoundRect(kMargin, kMargin, w - 2 * kMargin, h - 40, 34);
              // The tail begins at y 112 while the body ends at 124. This overlap joins them, and
              // being one shape they get one shadow and one fill.
              RoundedPolygon(q, {{34, h - 48.0}, {70, h - 48.0}, {30, h - 6.0}}, 6);
            };
            DropShadow(p, bubble, 5, 0.18);
            bubble(p);
            p.Paint(kWhite);
          },
          {0.17, 0.0},
          {76, 70, 44, 44}};
}

SpriteArt Lock(bool shackle) {
  if (shackle) {
    return {"lock_shackle",
            140,
            130,
            [](Pen& p) {
              PaintUnion(
                  p, {},
                  {{[](Pen& q) {
                      // The legs run down to 130, the sprite's lower edge, so the shackle is cut
                      // off there and has open ends to set against the body.
                      q.MoveTo(28, 130).LineTo(28, 70).Arc(70, 70, 42, 180, 360).LineTo(112, 130);
                    },
                    24}},
                  Colour::Hex(kStone).Lighter(0.2), kOutlinePx);
              p.Arc(70, 70, 42, 200, 250).Stroke(kWhite.WithAlpha(0.6), 6);
            },
            {0.5, 0.0}};
  }
  return {"lock_body", 180, 150, [](Pen& p) {
            const Shape body = [](Pen& q) { q.RoundRect(kMargin + 4, kMargin + 4, 164, 134, 30); };
            PaintShaded(p, body, Colour::Hex(kYellow).Mix(Colour::Hex(kOrange), 0.3), 8, 142, 0.35);
            Sheen(p, body, 70, 30, 50, 12, 0.45);
            // The circle ends at y 82 and the slot starts at 70, so they merge into one keyhole.
            p.Circle(90, 66, 16).RoundRect(83, 70, 14, 36, 6).Fill(kInk.WithAlpha(0.85));
          }};
}

SpriteArt HintReward() {
  constexpr int w = 200, h = 236;
  // The lamp is 220 high in a sprite of 236, which leaves 8 pixels above and about as much below.
  return {"hint_reward", w, h, [](Pen& p) { HintLamp(p, w / 2.0, h / 2.0, h - 16); }};
}

}  // namespace

std::vector<SpriteArt> MetaSprites() {
  // The three headers share one drawing and differ only in name and colour; the two badges differ
  // in glyph as well.
  return {ChestClosed(),
          ChestOpen(),
          ChestBaseSprite(),
          ChestLidSprite(),
          GoalCard(),
          IconSlot(),
          AreaCard(),
          Header("area_header_active", Colour::Hex(kGreen).Mix(Colour::Hex(kLeaf), 0.3)),
          Header("area_header_completed", Colour::Hex(kYellow).Mix(Colour::Hex(kOrange), 0.4)),
          Header("area_header_blocked", Colour::Hex(kStone)),
          ComingSoon(),
          Badge("area_done_badge", Colour::Hex(kGreen), CheckGlyph),
          Badge("area_lock_badge", Colour::Hex(kStone).Darker(0.1), LockGlyph),
          ChestHintBubble(),
          Lock(false),
          Lock(true),
          HintReward()};
}

}  // namespace artgen
