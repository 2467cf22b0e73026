/*
 * Draws the interface's pictograms and wraps each one in an icon sprite. A glyph function works in
 * a unit space centred on the origin, with y pointing down and its shapes within about half a unit
 * of the centre. DrawGlyph places that space on a canvas at a given point and size, so the same
 * function serves both an icon and a button. Glyphs are built back to front: outer parts first,
 * then the body, then ink details and, for the switched-off ones, the slash.
 */
#include "tools/artgen/Glyphs.h"

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using namespace palette;

// A glyph of 84 on a canvas of 104 leaves 10 on each side. A point at 0.47 lands 39.5 from the
// centre, which leaves 12.5 for its outline.
constexpr int kIconSize = 104;
constexpr double kGlyphSize = 84;

// Details inside a white glyph use the outline colour of white, so they match the line around it.
const Colour kGlyphInk = kWhite.Outline();

void Paint(Pen& p) { p.Paint(kWhite); }

// The red bar across a switched-off pictogram.
void OffSlash(Pen& p) {
  // A stroke from upper left to lower right. Callers draw it last, because it has to lie over the
  // finished pictogram.
  PaintUnion(p, {}, {{[](Pen& q) { q.MoveTo(-0.36, -0.38).LineTo(0.36, 0.38); }, 0.11}},
             Colour::Hex(kRed), kOutlinePx);
}

void Gear(Pen& p) {
  // Each tooth is added through a turned child pen but ends up in the same path as the disc, so
  // one Paint gives the wheel a single outline. The teeth reach in to 0.25, well under the disc's
  // radius of 0.34, so no gap can show between them.
  for (int i = 0; i < 8; ++i) p.Child(0, 0, 1, i * 45).RoundRect(-0.1, -0.47, 0.2, 0.22, 0.05);
  p.Circle(0, 0, 0.34);
  Paint(p);
  Punch(
      p, [](Pen& q) { q.Circle(0, 0, 0.13); }, kWhite);
}

void Speaker(Pen& p) {
  RoundedPolygon(
      p,
      {{-0.44, -0.15}, {-0.22, -0.15}, {0.02, -0.38}, {0.02, 0.38}, {-0.22, 0.15}, {-0.44, 0.15}},
      0.06);
  Paint(p);
}

void SoundOn(Pen& p) {
  Speaker(p);
  // Both sound waves share the centre 0.04, 0, so they stay parallel. They open to the right, up
  // to about 50 degrees above and below the level.
  PaintUnion(p, {},
             {{[](Pen& q) { q.Arc(0.04, 0, 0.17, -50, 50); }, 0.085},
              {[](Pen& q) { q.Arc(0.04, 0, 0.34, -52, 52); }, 0.085}},
             kWhite, kOutlinePx);
}

void SoundOff(Pen& p) {
  SoundOn(p);
  OffSlash(p);
}

void Notes(Pen& p) {
  // Heads and beam are given as filled shapes, the stems as strokes with a width. Painting them as
  // one union keeps outlines from crossing where a stem meets a head or the beam.
  PaintUnion(p,
             {[](Pen& q) { q.Child(-0.22, 0.27, 1, -20).Ellipse(0, 0, 0.15, 0.11); },
              [](Pen& q) { q.Child(0.24, 0.17, 1, -20).Ellipse(0, 0, 0.15, 0.11); },
              [](Pen& q) {
                q.Polygon({-0.12, -0.28, 0.36, -0.42, 0.36, -0.26, -0.12, -0.12});
              }},
             {{[](Pen& q) { q.MoveTo(-0.1, 0.24).LineTo(-0.1, -0.22); }, 0.08},
              {[](Pen& q) { q.MoveTo(0.34, 0.14).LineTo(0.34, -0.36); }, 0.08}},
             kWhite, kOutlinePx);
}

void MusicOn(Pen& p) { Notes(p); }

void MusicOff(Pen& p) {
  Notes(p);
  OffSlash(p);
}

void Phone(Pen& p) {
  // The shake marks are mirrored zigzags outside the body, which reaches only 0.17 to each side.
  PaintUnion(p, {},
             {{[](Pen& q) {
                 q.MoveTo(-0.3, -0.2).LineTo(-0.38, -0.1).LineTo(-0.3, 0).LineTo(-0.38, 0.1);
                 q.LineTo(-0.3, 0.2);
               },
               0.06},
              {[](Pen& q) {
                 q.MoveTo(0.3, -0.2).LineTo(0.38, -0.1).LineTo(0.3, 0).LineTo(0.38, 0.1);
                 q.LineTo(0.3, 0.2);
               },
               0.06}},
             kWhite, kOutlinePx);
  p.RoundRect(-0.17, -0.38, 0.34, 0.76, 0.08);
  Paint(p);
  // Screen and button use Fill, so they get no outline of their own inside the phone.
  p.RoundRect(-0.1, -0.29, 0.2, 0.48, 0.03).Fill(Colour::Hex(kSky));
  p.Circle(0, 0.28, 0.035).Fill(kGlyphInk);
}

void VibrationOn(Pen& p) { Phone(p); }

void VibrationOff(Pen& p) {
  Phone(p);
  OffSlash(p);
}

void Home(Pen& p) {
  RoundedPolygon(p,
                 {{0, -0.44},
                  {0.46, -0.04},
                  {0.32, -0.04},
                  {0.32, 0.4},
                  {-0.32, 0.4},
                  {-0.32, -0.04},
                  {-0.46, -0.04}},
                 0.07);
  Paint(p);
  // The door ends at 0.1 + 0.3 = 0.4, level with the foot of the house.
  p.RoundRect(-0.09, 0.1, 0.18, 0.3, 0.06).Fill(kGlyphInk);
}

// The ring runs from -70 to 196 degrees, 266 in all, leaving a gap of 94. It ends near -0.29,
// -0.08, which is the middle of the arrowhead's base, so changing the end angle or the radius
// means moving the head too.
void Restart(Pen& p) {
  // A clockwise round arrow whose head, on the left, points up into the gap.
  PaintUnion(p, {[](Pen& q) {
               RoundedPolygon(q, {{-0.2, -0.34}, {-0.1, -0.02}, {-0.46, -0.14}}, 0.04);
             }},
             {{[](Pen& q) { q.Arc(0, 0, 0.3, -70, 196); }, 0.12}}, kWhite, kOutlinePx);
}

void Pause(Pen& p) {
  p.RoundRect(-0.3, -0.38, 0.21, 0.76, 0.07).RoundRect(0.09, -0.38, 0.21, 0.76, 0.07);
  Paint(p);
}

void Language(Pen& p) {
  p.Circle(0, 0, 0.42);
  Paint(p);
  // The globe's lines are clipped to the disc, since the curved parallels run past it: their ends
  // are at about 0.47 from the middle, where the disc is only 0.25 wide. ClipEnd must follow, or
  // later drawing would be cut as well.
  p.Circle(0, 0, 0.42).ClipBegin();
  p.Ellipse(0, 0, 0.17, 0.42).MoveTo(0, -0.42).LineTo(0, 0.42).Stroke(kGlyphInk, 0.045);
  p.MoveTo(-0.42, 0).LineTo(0.42, 0).Stroke(kGlyphInk, 0.045);
  p.EllipseArc(0, -0.62, 0.62, 0.44, 40, 140).Stroke(kGlyphInk, 0.045);
  p.EllipseArc(0, 0.62, 0.62, 0.44, -40, -140).Stroke(kGlyphInk, 0.045);
  p.ClipEnd();
}

void Mail(Pen& p) {
  p.RoundRect(-0.44, -0.3, 0.88, 0.6, 0.08);
  Paint(p);
  p.MoveTo(-0.38, -0.22).LineTo(0, 0.06).LineTo(0.38, -0.22).Stroke(kGlyphInk, 0.05);
}

void NoConnection(Pen& p) {
  // The arcs share their centre with the dot at 0, 0.3 and open upwards. The outermost spans 80
  // degrees instead of 90, which keeps its ends from spreading too far to the sides.
  PaintUnion(p, {[](Pen& q) { q.Circle(0, 0.3, 0.075); }},
             {{[](Pen& q) { q.Arc(0, 0.3, 0.2, 225, 315); }, 0.1},
              {[](Pen& q) { q.Arc(0, 0.3, 0.4, 225, 315); }, 0.1},
              {[](Pen& q) { q.Arc(0, 0.3, 0.6, 230, 310); }, 0.1}},
             kWhite, kOutlinePx);
  OffSlash(p);
}

void HardLevel(Pen& p) {
  // Kept as a Shape because it is used twice, for the shaded body and for the sheen. The yellow
  // core is drawn between the two, so the sheen also lies over it.
  const Shape flame = [](Pen& q) {
    q.MoveTo(0.02, -0.47).CurveTo(0.12, -0.24, 0.42, -0.14, 0.38, 0.14);
    q.CurveTo(0.36, 0.36, 0.2, 0.46, 0, 0.46).CurveTo(-0.2, 0.46, -0.38, 0.34, -0.38, 0.12);
    q.CurveTo(-0.38, -0.04, -0.28, -0.12, -0.22, -0.26)
        .CurveTo(-0.12, -0.14, -0.08, -0.1, -0.04, -0.08);
    q.CurveTo(-0.06, -0.24, -0.04, -0.36, 0.02, -0.47).Close();
  };
  // The shading runs from -0.47 to 0.46, the top and bottom of the flame, so the whole gradient is
  // used.
  PaintShaded(p, flame, Colour::Hex(kRed), -0.47, 0.46, 0.35);
  p.MoveTo(0, -0.06)
      .CurveTo(0.08, 0.06, 0.22, 0.12, 0.2, 0.26)
      .CurveTo(0.18, 0.38, 0.1, 0.42, 0, 0.42);
  p.CurveTo(-0.1, 0.42, -0.2, 0.36, -0.2, 0.24).CurveTo(-0.2, 0.12, -0.06, 0.06, 0, -0.06).Close();
  p.Fill(Colour::Hex(kYellow));
  Sheen(p, flame, -0.14, -0.02, 0.08, 0.16, 0.4);
}

void AreaList(Pen& p) {
  RoundedPolygon(p,
                 {{-0.44, -0.3},
                  {-0.15, -0.42},
                  {0.15, -0.3},
                  {0.44, -0.42},
                  {0.44, 0.3},
                  {0.15, 0.42},
                  {-0.15, 0.3},
                  {-0.44, 0.42}},
                 0.05);
  Paint(p);
  // The folds run between the corners of the zigzag outline, which makes the sheet look creased at
  // those two places.
  p.MoveTo(-0.15, -0.38).LineTo(-0.15, 0.3).MoveTo(0.15, -0.3).LineTo(0.15, 0.38);
  p.Stroke(kGlyphInk, 0.035);
  p.MoveTo(-0.34, 0.2).CurveTo(-0.2, 0.0, 0.0, 0.22, 0.05, 0.02).Stroke(Colour::Hex(kTeal), 0.04);
  // The pin's two sides meet in the tip at 0.26, 0.1, and its round head and the white dot share
  // the centre 0.26, -0.16.
  p.MoveTo(0.16, -0.16).CurveTo(0.16, -0.02, 0.26, 0.04, 0.26, 0.1);
  p.CurveTo(0.26, 0.04, 0.36, -0.02, 0.36, -0.16).Arc(0.26, -0.16, 0.1, 0, -180).Close();
  p.Paint(Colour::Hex(kRed));
  p.Circle(0.26, -0.16, 0.04).Fill(kWhite);
}

void Document(Pen& p) {
  RoundedPolygon(p, {{-0.32, -0.44}, {0.14, -0.44}, {0.34, -0.24}, {0.34, 0.44}, {-0.32, 0.44}},
                 0.05);
  Paint(p);
  p.MoveTo(0.14, -0.42).LineTo(0.14, -0.24).LineTo(0.32, -0.24).Line(kGlyphInk);
  // The loop only adds three lines to the path. The fourth, shorter one stops at 0 to keep clear
  // of the folded corner at 0.14, and its Stroke draws all four.
  for (double y : {-0.08, 0.08, 0.24}) p.MoveTo(-0.18, y).LineTo(0.2, y);
  p.MoveTo(-0.18, -0.24).LineTo(0.0, -0.24).Stroke(kGlyphInk, 0.05);
}

void Privacy(Pen& p) {
  p.MoveTo(0, -0.46).CurveTo(0.14, -0.36, 0.28, -0.33, 0.4, -0.33);
  p.CurveTo(0.4, 0.06, 0.28, 0.32, 0, 0.46).CurveTo(-0.28, 0.32, -0.4, 0.06, -0.4, -0.33);
  p.CurveTo(-0.28, -0.33, -0.14, -0.36, 0, -0.46).Close();
  Paint(p);
  p.MoveTo(-0.15, 0.0).LineTo(-0.03, 0.13).LineTo(0.18, -0.13).Stroke(Colour::Hex(kGreen), 0.09);
}

void Build(Pen& p) {
  // Handle and head are both drawn upright through this pen, which turns them by 40 degrees
  // together.
  Pen turned = p.Child(0, 0, 1, 40);
  turned.RoundRect(-0.07, -0.12, 0.14, 0.62, 0.06)
      .PaintGradient(Colour::Hex(kWood).Lighter(0.2), Colour::Hex(kDarkWood), -0.1, 0.5);
  const Shape head = [](Pen& q) {
    RoundedPolygon(q, {{-0.34, -0.4}, {0.28, -0.4}, {0.36, -0.3}, {0.36, -0.16}, {-0.34, -0.16}},
                   0.05);
  };
  PaintShaded(turned, head, Colour::Hex(kStone), -0.4, -0.16, 0.4);
  Sheen(turned, head, -0.1, -0.36, 0.2, 0.04, 0.5);
}

void NewArea(Pen& p) {
  // The pole is 0.08 wide around -0.28, so its right side is at -0.24, exactly where the flag
  // begins.
  PaintUnion(p, {}, {{[](Pen& q) { q.MoveTo(-0.28, 0.44).LineTo(-0.28, -0.4); }, 0.08}},
             Colour::Hex(kWood), kOutlinePx);
  const Shape flag = [](Pen& q) {
    q.MoveTo(-0.24, -0.4).CurveTo(0.0, -0.5, 0.14, -0.28, 0.42, -0.36);
    q.LineTo(0.42, 0.02).CurveTo(0.14, 0.1, 0.0, -0.12, -0.24, -0.02).Close();
  };
  PaintShaded(p, flag, Colour::Hex(kRed), -0.46, 0.06);
  p.Star(0.08, -0.19, 0.1, 0.045, 5, -90).Fill(kWhite);
}

struct NamedGlyph {
  const char* name;
  GlyphDraw draw;
};

// Pairs each sprite name with its drawing. An icon is added by adding a row, since IconSprites
// walks the whole table.
const NamedGlyph kIcons[] = {
    {"icon_settings", Gear},
    {"icon_sound_on", SoundOn},
    {"icon_sound_off", SoundOff},
    {"icon_music_on", MusicOn},
    {"icon_music_off", MusicOff},
    {"icon_vibration_on", VibrationOn},
    {"icon_vibration_off", VibrationOff},
    {"icon_home", Home},
    {"icon_restart", Restart},
    {"icon_play", PlayGlyph},
    {"icon_pause", Pause},
    {"icon_language", Language},
    {"icon_mail", Mail},
    {"icon_no_connection", NoConnection},
    {"icon_lock", LockGlyph},
    {"icon_hard_level", HardLevel},
    {"icon_area_list", AreaList},
    {"icon_close", CloseGlyph},
    {"icon_back", BackGlyph},
    {"icon_video", VideoGlyph},
    {"icon_document", Document},
    {"icon_privacy", Privacy},
    {"icon_check", CheckGlyph},
    {"icon_build", Build},
    {"icon_new_area", NewArea},
};

}  // namespace

void CloseGlyph(Pen& p) {
  // Both bars go into one path before Paint, so the cross has one outline and no line where they
  // meet.
  p.Child(0, 0, 1, 45).RoundRect(-0.1, -0.42, 0.2, 0.84, 0.1);
  p.Child(0, 0, 1, -45).RoundRect(-0.1, -0.42, 0.2, 0.84, 0.1);
  Paint(p);
}

void BackGlyph(Pen& p) {
  RoundedPolygon(p,
                 {{-0.44, 0},
                  {-0.02, -0.4},
                  {-0.02, -0.16},
                  {0.4, -0.16},
                  {0.4, 0.16},
                  {-0.02, 0.16},
                  {-0.02, 0.4}},
                 0.07);
  Paint(p);
}

void PlayGlyph(Pen& p) {
  // The corners average to x = (-0.28 - 0.28 + 0.44) / 3 = -0.04, so the triangle looks centred
  // although it reaches further to the right.
  RoundedPolygon(p, {{-0.28, -0.42}, {0.44, 0}, {-0.28, 0.42}}, 0.12);
  Paint(p);
}

void VideoGlyph(Pen& p) {
  p.RoundRect(-0.44, -0.26, 0.6, 0.52, 0.1);
  // The lens starts at 0.1, inside the camera body that ends at 0.16, so the two merge into one
  // outline.
  p.Polygon({0.1, -0.06, 0.44, -0.28, 0.44, 0.28, 0.1, 0.06});
  Paint(p);
  p.Circle(-0.26, -0.1, 0.06).Fill(Colour::Hex(kRed));
}

void LockGlyph(Pen& p) {
  // The shackle comes first and its legs end at 0, below the body's top at -0.04, so the body
  // covers their ends.
  PaintUnion(
      p, {},
      {{[](Pen& q) {
          q.MoveTo(-0.2, 0.0).LineTo(-0.2, -0.14).Arc(0, -0.14, 0.2, 180, 360).LineTo(0.2, 0.0);
        },
        0.1}},
      kWhite, kOutlinePx);
  p.RoundRect(-0.34, -0.04, 0.68, 0.48, 0.1);
  Paint(p);
  p.Circle(0, 0.14, 0.07).Fill(kGlyphInk);
  p.RoundRect(-0.03, 0.14, 0.06, 0.16, 0.03).Fill(kGlyphInk);
}

void CheckGlyph(Pen& p) {
  PaintUnion(
      p, {},
      {{[](Pen& q) { q.MoveTo(-0.32, 0.02).LineTo(-0.08, 0.26).LineTo(0.34, -0.22); }, 0.16}},
      kWhite, kOutlinePx);
}

// The child pen moves the origin to the centre and makes one unit equal to size: on an icon, x =
// -0.44 becomes 52 - 0.44 * 84 = 15.04. The glyph is called without a check, so it must not be
// null.
void DrawGlyph(Pen& pen, GlyphDraw glyph, double cx, double cy, double size) {
  Pen local = pen.Child(cx, cy, size);
  glyph(local);
}

std::vector<SpriteArt> IconSprites() {
  std::vector<SpriteArt> sprites;
  for (const NamedGlyph& icon : kIcons) {
    // A copy of the function pointer, so the lambda holds the glyph itself and not a reference to
    // the loop variable.
    const GlyphDraw draw = icon.draw;
    sprites.push_back({icon.name, kIconSize, kIconSize, [draw](Pen& p) {
                         DrawGlyph(p, draw, kIconSize / 2.0, kIconSize / 2.0, kGlyphSize);
                       }});
  }
  return sprites;
}

}  // namespace artgen
