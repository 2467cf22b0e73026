#pragma once

#include <cstdint>

namespace levelgen {

// Colours of the game's one look: warm pastels, a few saturated accents, soft dark outlines.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  static constexpr Colour Hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  Colour Mix(const Colour& other, double amount) const;
  Colour Lighter(double amount) const;
  Colour Darker(double amount) const;
  Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // The outline drawn around a shape of this colour: a deep, slightly warm shade of it.
  Colour Outline() const;
  // Euclidean distance in 0..255 units, as a player's eye roughly tells colours apart.
  double Distance(const Colour& other) const;
};

inline constexpr Colour kInk = Colour::Hex(0x3d2b36);
inline constexpr Colour kWhite = Colour::Hex(0xfffaf2);

}  // namespace levelgen
