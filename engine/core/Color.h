/*
 * Arithmetic works on all four channels alike, alpha included, and never clamps, so sums and
 * differences can leave the 0 to 1 range.
 */
#pragma once

// Linear RGBA colour with components from 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  // Three arguments give an opaque colour, while the default constructor gives a fully transparent
  // one.
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  static Color Lerp(Color a, Color b, float t);
  // A t outside 0 to 1 extrapolates: 0.2 to 0.6 at t 1.5 gives 0.8.
  static Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};
