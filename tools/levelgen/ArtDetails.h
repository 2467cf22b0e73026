#pragma once

#include "tools/levelgen/Pen.h"

namespace levelgen {

// Small touches every object family shares, so the whole game has one face and one light.
namespace art {
// The soft light spot on the upper left of a rounded shape.
void Shine(Pen& pen, double cx, double cy, double rx, double ry);
// A round dark eye with a white glint.
void Eye(Pen& pen, double cx, double cy, double r);
void Cheek(Pen& pen, double cx, double cy, double r);
// A small smile whose ends point up.
void Smile(Pen& pen, double cx, double cy, double r);
// The soft shadow that sets a standing object on the ground.
void GroundShadow(Pen& pen, double halfWidth);
}  // namespace art

}  // namespace levelgen
