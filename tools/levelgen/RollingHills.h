#pragma once

#include <cairo.h>

#include "tools/levelgen/Colour.h"
#include "tools/levelgen/Random.h"

namespace levelgen {

// How a line of hills rolls: the range its wave count is drawn from, the frequency of its second
// ripple, and how much darker its outline is than its fill.
struct HillStyle {
  double wavesMin, wavesMax;
  double rippleFrequency;
  double outlineDarker;
};

// A soft rolling line of hills across `width` pixels at height `base`, filled down to `fillTo`.
void RollingHills(cairo_t* cr, Random& rng, double width, double base, double amplitude,
                  const Colour& colour, double fillTo, const HillStyle& style);

}  // namespace levelgen
