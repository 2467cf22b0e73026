/*
 * Blends colours channel by channel for lighter, darker and outline shades, and measures how far
 * apart two colours are with alpha left out.
 */
#include "tools/levelgen/Colour.h"

#include <cmath>

namespace levelgen {

Colour Colour::Mix(const Colour& other, double amount) const {
  return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
          a + (other.a - a) * amount};
}

// The target borrows this colour's alpha, so the blend leaves transparency unchanged.
Colour Colour::Lighter(double amount) const { return Mix(kWhite.WithAlpha(a), amount); }

Colour Colour::Darker(double amount) const { return Mix(kInk.WithAlpha(a), amount); }

Colour Colour::Outline() const { return Mix(kInk.WithAlpha(1), 0.72); }

double Colour::Distance(const Colour& other) const {
  const double dr = (r - other.r) * 255, dg = (g - other.g) * 255, db = (b - other.b) * 255;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace levelgen
