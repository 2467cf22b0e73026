#include "tools/artgen/TutorialSprites.h"

#include <cmath>

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kHandWidth = 240;
constexpr int kHandHeight = 300;
// The fingertip of the pointing hand, which is where the hand's pivot sits.
constexpr Point kTip = {50, 44};

const Colour kSkin = Colour::Hex(kPeach).Lighter(0.25);
const Colour kCuff = Colour::Hex(kSky).Mix(Colour::Hex(kBlue), 0.35);

// A hand pointing straight up, its fingertip at (0, 0); `reach` shortens the finger for a press.
void PointingHand(Pen& p, double reach) {
  const double fingerTop = 120 * (1 - reach);
  p.RoundRect(-34, 112, 134, 112, 44);
  p.RoundRect(-20, fingerTop, 40, 170 - fingerTop, 20);
  for (const Point& knuckle : {Point{16, 104}, Point{48, 110}, Point{78, 122}}) {
    p.RoundRect(knuckle.x, knuckle.y, 34, 62, 17);
  }
  p.Paint(kSkin);
  p.Child(-22, 178, 1, 30).RoundRect(-20, -44, 40, 88, 20).Paint(kSkin);
  p.RoundRect(-10, fingerTop + 6, 20, 22, 8).Fill(kWhite.WithAlpha(0.55));
  for (double x : {49.0, 80.0}) p.MoveTo(x, 132).LineTo(x, 156);
  p.Line(kSkin.Outline().WithAlpha(0.5));
  PaintShaded(
      p, [](Pen& q) { q.RoundRect(-26, 216, 120, 40, 14); }, kCuff, 216, 256, 0.3);
}

constexpr double kLeanDegrees = -14;

SpriteArt Hand(const char* name, double reach, bool taps) {
  // The finger leans up and to the left, as a right hand points at the screen; the pivot follows
  // the fingertip down when the finger bends for a press.
  const double drop = 120 * (1 - reach), lean = kLeanDegrees * 3.14159265358979323846 / 180;
  const Point tip = {kTip.x - drop * std::sin(lean), kTip.y + drop * std::cos(lean)};
  return {name,
          kHandWidth,
          kHandHeight,
          [reach, taps, drop](Pen& p) {
            Pen hand = p.Child(kTip.x, kTip.y, 1, kLeanDegrees);
            if (taps) {
              Pen at = hand.Child(0, drop);
              PaintUnion(at, {},
                         {{[](Pen& q) {
                             for (int i = -1; i <= 1; ++i)
                               q.Child(0, 0, 1, i * 45).MoveTo(0, -30).LineTo(0, -46);
                           },
                           7}},
                         kWhite, kOutlinePx);
            }
            PointingHand(hand, reach);
          },
          {tip.x / kHandWidth, 1 - tip.y / kHandHeight}};
}

// A hand seen from its back with thumb and finger in a V, apart or pinched together.
SpriteArt PinchHand(const char* name, bool closed) {
  return {name, kHandWidth, kHandHeight, [closed](Pen& p) {
            const Point thumbTip = closed ? Point{96, 70} : Point{36, 60};
            const Point fingerTip = closed ? Point{112, 62} : Point{176, 26};
            PaintUnion(p, {[](Pen& q) { q.RoundRect(64, 130, 110, 100, 42); }},
                       {{[=](Pen& q) { q.MoveTo(88, 170).LineTo(thumbTip.x, thumbTip.y); }, 40},
                        {[=](Pen& q) { q.MoveTo(136, 150).LineTo(fingerTip.x, fingerTip.y); }, 38}},
                       kSkin, kOutlinePx);
            for (const Point& tip : {thumbTip, fingerTip})
              p.Circle(tip.x, tip.y, 9).Fill(kWhite.WithAlpha(0.55));
            PaintShaded(
                p, [](Pen& q) { q.RoundRect(72, 218, 112, 38, 14); }, kCuff, 218, 256, 0.3);
          }};
}

SpriteArt CircleMask() {
  constexpr int size = 256;
  return {"circle_mask", size, size, [](Pen& p) {
            p.Circle(size / 2.0, size / 2.0, size / 2.0 - 1).Fill({1, 1, 1, 1});
          }};
}

// The cut-out over the checkmark row in the tutorial's finale, at the row's own size.
SpriteArt MarksMask() {
  constexpr int w = 840, h = 140;
  return {"marks_mask", w, h, [](Pen& p) {
            p.RoundRect(1, 1, w - 2, h - 2, 60).Fill({1, 1, 1, 1});
          }};
}

SpriteArt TapRing() {
  constexpr int size = 160;
  return {"tap_ring", size, size, [](Pen& p) {
            PaintUnion(p, {},
                       {{[](Pen& q) { q.Circle(size / 2.0, size / 2.0, size / 2.0 - 14); }, 10}},
                       kWhite, kOutlinePx);
          }};
}

SpriteArt Bubble() {
  constexpr int w = 200, h = 160;
  return {"tutorial_bubble",
          w,
          h,
          [](Pen& p) {
            const Shape bubble = [](Pen& q) { q.RoundRect(4, 4, w - 8, h - 16, 40); };
            DropShadow(p, bubble, 8, 0.2);
            bubble(p);
            p.Paint(kWhite);
          },
          {0.5, 0.5},
          {52, 60, 52, 52}};
}

}  // namespace

std::vector<SpriteArt> TutorialSprites() {
  return {Hand("hand_point", 1.0, false),
          Hand("hand_press", 0.8, true),
          PinchHand("hand_pinch_open", false),
          PinchHand("hand_pinch_closed", true),
          CircleMask(),
          MarksMask(),
          TapRing(),
          Bubble()};
}

}  // namespace artgen
