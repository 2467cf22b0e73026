/*
 * Traces one closed path from the fill line along the sum of two sines and back, then fills it and
 * strokes it in a darker shade.
 */
#include "tools/levelgen/RollingHills.h"

#include <cmath>

namespace levelgen {
namespace {
constexpr double kPi = 3.14159265358979323846;

void Source(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
}  // namespace

void RollingHills(cairo_t* cr, Random& rng, double width, double base, double amplitude,
                  const Colour& colour, double fillTo, const HillStyle& style) {
  const double phase = rng.Uniform(0, 2 * kPi), waves = rng.Uniform(style.wavesMin, style.wavesMax);
  cairo_move_to(cr, 0, fillTo);
  for (int x = 0; x <= width; x += 12) {
    const double t = x / width;
    // The weights add up to 1, so the crest stays within amplitude of base: 300 and 20 give y from
    // 280 to 320.
    cairo_line_to(cr, x,
                  base - amplitude * (0.6 * std::sin(phase + t * waves * 2 * kPi) +
                                      0.4 * std::sin(phase * 1.7 + t * waves * style.rippleFrequency)));
  }
  cairo_line_to(cr, width, fillTo);
  cairo_close_path(cr);
  Source(cr, colour);
  cairo_fill_preserve(cr);
  Source(cr, colour.Darker(style.outlineDarker));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace levelgen
