/*
 * Builds the sprites of the buttons, switches, progress bar and spinner as drawing recipes: each
 * helper returns a SpriteArt whose lambda paints the picture once it is handed a Pen. Every button
 * goes through ButtonBody, which lays down the rim, then the shaded face, then the gloss.
 * ButtonFaceCentreY repeats the face offset used there, so a pictogram moves down with a pressed
 * face. What the lambdas capture is captured by value, so they do not depend on the arguments of
 * the helper that made them.
 */
#include "tools/artgen/Controls.h"

#include <cmath>
#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using namespace palette;

// Gap between the edge of the canvas and the button, pill or bar drawn on it.
constexpr double kMargin = 4;
constexpr int kWideWidth = 320;
constexpr int kWideHeight = 150;
constexpr double kWideRadius = 46;
constexpr int kRoundSize = 150;

struct ButtonColour {
  const char* name;
  Colour base;
};

const Colour kPrimary = Colour::Hex(kGreen).Mix(Colour::Hex(kLeaf), 0.3);
const Colour kSecondary = Colour::Hex(kYellow).Mix(Colour::Hex(kOrange), 0.45);
const Colour kRoundBlue = Colour::Hex(kBlue).Mix(Colour::Hex(kSky), 0.3);
const Colour kCloseRed = Colour::Hex(kRed);
const Colour kDisabled = Colour::Hex(kStone);

Shape RoundRectShape(double x, double y, double w, double h, double r) {
  return [=](Pen& p) { p.RoundRect(x, y, w, h, r); };
}

// The suffix "_pressed" names the face shown while a finger is down.
std::string Named(const std::string& name, bool pressed) {
  return pressed ? name + "_pressed" : name;
}

// The border has to clear the rounded corner: 46 + 4 + 2 = 52. The second entry is 52 + 12 = 64
// because the lip adds to that side. Of the 320 by 150 canvas this leaves a middle of 216 by 34.
SpriteArt WideButton(const std::string& name, const Colour& base, bool pressed) {
  const int border = static_cast<int>(kWideRadius + kMargin + 2);
  return {Named(name, pressed),
          kWideWidth,
          kWideHeight,
          [=](Pen& p) {
            ButtonBody(p, kMargin, kMargin, kWideWidth - 2 * kMargin, kWideHeight - 2 * kMargin,
                       kWideRadius, base, pressed);
          },
          {0.5, 0.5},
          {border, border + static_cast<int>(kButtonLip), border, border}};
}

// The canvas is taller than wide by the lip, 150 by 162, so the face itself stays a circle of 142.
// A null glyph gives a plain button.
SpriteArt RoundButton(const std::string& name, const Colour& base, GlyphDraw glyph, bool pressed) {
  return {Named(name, pressed), kRoundSize, kRoundSize + static_cast<int>(kButtonLip), [=](Pen& p) {
            const double size = kRoundSize - 2 * kMargin;
            ButtonBody(p, kMargin, kMargin, size, size + kButtonLip, size, base, pressed);
            if (glyph != nullptr) {
              // The glyph centre is 4 + 142 / 2 = 75 when released and 83.4 when pressed. The
              // height given here must be the one given to ButtonBody, or the two drift apart.
              DrawGlyph(p, glyph, kRoundSize / 2.0,
                        ButtonFaceCentreY(kMargin, size + kButtonLip, pressed), size * 0.5);
            }
          }};
}

SpriteArt Switch(bool on) {
  constexpr int w = 164, h = 92;
  return {on ? "toggle_on" : "toggle_off", w, h, [on](Pen& p) {
            const Colour track =
                on ? kPrimary : Colour::Hex(kStone).Mix(Colour::Hex(kLavender), 0.3);
            // The pill is 76 high, from 8 to 84, so a radius of 40 covers half its height and the
            // ends are fully round.
            const Shape pill =
                RoundRectShape(kMargin, kMargin + 4, w - 2 * kMargin, h - 2 * kMargin - 8, 40);
            pill(p);
            p.PaintGradient(track.Darker(0.15), track.Lighter(0.1), kMargin, h - kMargin);
            // The knob centre is 40 inside the pill's end: x = 120 when on, 44 when off. Shadow,
            // knob and highlight all follow it.
            const double knobX = on ? w - kMargin - 40 : kMargin + 40;
            DropShadow(
                p, [=](Pen& q) { q.Circle(knobX, h / 2.0, 37); }, 4, 0.2);
            PaintShaded(
                p, [=](Pen& q) { q.Circle(knobX, h / 2.0, 36); }, Colour::Hex(kSnow).Darker(0.05),
                h / 2.0 - 36, h / 2.0 + 36, 0.6);
            p.Ellipse(knobX - 10, h / 2.0 - 16, 12, 7).Fill(kWhite.WithAlpha(0.9));
          }};
}

// Has the same canvas, bar rectangle, radius and border as ProgressFill, so the two line up when
// laid over each other. The side border of 28 clears the corner, which ends at 4 + 22 = 26.
SpriteArt ProgressBack() {
  constexpr int w = 120, h = 52;
  return {
      "progress_back",
      w,
      h,
      [](Pen& p) {
        const Colour well = Colour::Hex(kLavender).Darker(0.45);
        p.RoundRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, 22).Paint(well);
        p.RoundRect(kMargin + 4, kMargin + 2, w - 2 * kMargin - 8, 8, 4).Fill(kInk.WithAlpha(0.25));
      },
      {0.5, 0.5},
      {28, 24, 28, 24}};
}

SpriteArt ProgressFill() {
  constexpr int w = 120, h = 52;
  return {"progress_fill",
          w,
          h,
          [](Pen& p) {
            const Colour fill = Colour::Hex(kYellow).Mix(Colour::Hex(kGreen), 0.55);
            const Shape bar =
                RoundRectShape(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, 22);
            PaintShaded(p, bar, fill, kMargin, h - kMargin, 0.35);
            Sheen(p, bar, w / 2.0, kMargin + 12, w / 2.0 - 16, 7, 0.45);
          },
          {0.5, 0.5},
          {28, 24, 28, 24}};
}

SpriteArt Spinner() {
  constexpr int size = 128;
  return {"spinner", size, size, [](Pen& p) {
            constexpr double kPi = 3.14159265358979323846;
            for (int i = 0; i < 8; ++i) {
              // Starts at the top and steps 45 degrees clockwise. Dots grow from radius 9 to 20.2
              // and from alpha 0.35 to 0.98, so the last one reads as the leading dot.
              const double a = -kPi / 2 + i * kPi / 4;
              const double r = 9 + i * 1.6;
              p.Circle(size / 2.0 + 42 * std::cos(a), size / 2.0 + 42 * std::sin(a), r);
              p.Paint(kWhite.WithAlpha(0.35 + i * 0.09));
            }
          }};
}

}  // namespace

// A pressed face drops by 0.7 of the lip, 8.4, which leaves 3.6 of the rim in sight. Change this
// factor together with the one in ButtonBody.
double ButtonFaceCentreY(double y, double h, bool pressed) {
  const double faceTop = pressed ? y + kButtonLip * 0.7 : y;
  return faceTop + (h - kButtonLip) / 2;
}

void ButtonBody(Pen& p, double x, double y, double w, double h, double radius, const Colour& base,
                bool pressed) {
  const double faceH = h - kButtonLip;
  const double faceY = pressed ? y + kButtonLip * 0.7 : y;
  const Colour face = pressed ? base.Darker(0.08) : base;
  // The rim stays put in both states and only the face moves. It is as high as the face but a full
  // lip lower, so it ends exactly at y + h.
  p.RoundRect(x, y + kButtonLip, w, faceH, radius).Paint(base.Darker(0.3));
  const Shape top = RoundRectShape(x, faceY, w, faceH, radius);
  PaintShaded(p, top, face, faceY, faceY + faceH, 0.32);
  // A round button passes a radius larger than its half size, so it is clamped before the gloss
  // and the highlight are measured from it: 142 becomes 71.
  const double r = std::fmin(radius, std::fmin(w, faceH) / 2);
  Sheen(p, top, x + w / 2, faceY + faceH * 0.2, w / 2 - r * 0.35, faceH * 0.2, 0.32);
  p.Ellipse(x + r * 0.62, faceY + faceH * 0.24, std::fmin(11, r * 0.25), std::fmin(7, r * 0.16));
  p.Fill(kWhite.WithAlpha(0.75));
}

// The loop gives each button a released and a pressed sprite under separate names. The disabled
// button is added once, since it has no pressed face.
std::vector<SpriteArt> ControlSprites() {
  std::vector<SpriteArt> sprites;
  for (bool pressed : {false, true}) {
    sprites.push_back(WideButton("button_primary", kPrimary, pressed));
    sprites.push_back(WideButton("button_secondary", kSecondary, pressed));
    sprites.push_back(WideButton("button_blue", kRoundBlue, pressed));
    sprites.push_back(RoundButton("button_round", kRoundBlue, nullptr, pressed));
    sprites.push_back(RoundButton("button_close", kCloseRed, CloseGlyph, pressed));
    sprites.push_back(RoundButton("button_back", kRoundBlue, BackGlyph, pressed));
    sprites.push_back(RoundButton("button_play", kPrimary, PlayGlyph, pressed));
  }
  sprites.push_back(WideButton("button_disabled", kDisabled, false));
  sprites.push_back(Switch(true));
  sprites.push_back(Switch(false));
  sprites.push_back(ProgressBack());
  sprites.push_back(ProgressFill());
  sprites.push_back(Spinner());
  return sprites;
}

}  // namespace artgen
