/*
 * Adds small shared details in fixed colours at the caller's position and size; each covers what
 * is already drawn, so call order matters.
 */
#include "tools/levelgen/ArtDetails.h"

namespace levelgen {

namespace art {

void Shine(Pen& pen, double cx, double cy, double rx, double ry) {
  pen.Ellipse(cx, cy, rx, ry).Fill(kWhite.WithAlpha(0.45));
}

// The highlight scales with the eye and sits up and to the left: for r = 0.1 it moves by 0.03 and
// 0.035.
void Eye(Pen& pen, double cx, double cy, double r) {
  pen.Circle(cx, cy, r).Fill(kInk);
  pen.Circle(cx - r * 0.3, cy - r * 0.35, r * 0.38).Fill(kWhite);
}

void Cheek(Pen& pen, double cx, double cy, double r) {
  pen.Ellipse(cx, cy, r, r * 0.7).Fill(Colour::Hex(0xf26d8a, 0.35));
}

void Smile(Pen& pen, double cx, double cy, double r) { pen.Arc(cx, cy, r, 25, 155).Line(kInk); }

void GroundShadow(Pen& pen, double halfWidth) {
  pen.Ellipse(0, -0.01, halfWidth, 0.035).Fill(kInk.WithAlpha(0.14));
}

}  // namespace art

}  // namespace levelgen
