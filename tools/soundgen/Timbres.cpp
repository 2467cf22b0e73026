/*
 * Supplies the partial tables that AddTone sums into a timbre. Each row holds a frequency ratio, a
 * level and a decay factor, and each table opens with the plain fundamental. The levels are not
 * normalised, so richer tables come out louder at the same gain.
 */
#include "tools/soundgen/Timbres.h"

namespace soundgen {
std::vector<Partial> BellPartials() {
  return {{1.0, 1.0, 1.0},   {1.0025, 0.45, 1.0}, {2.0, 0.4, 0.6},
          {3.01, 0.18, 0.4}, {4.16, 0.1, 0.25},   {5.43, 0.05, 0.18}};
}

std::vector<Partial> MarimbaPartials() {
  return {{1.0, 1.0, 1.0}, {3.98, 0.28, 0.22}, {9.9, 0.06, 0.08}};
}

std::vector<Partial> GlassPartials() {
  return {{1.0, 1.0, 1.0}, {2.32, 0.6, 0.7}, {4.25, 0.32, 0.5}, {6.63, 0.16, 0.35}};
}

std::vector<Partial> WoodPartials() {
  return {{1.0, 1.0, 1.0}, {2.57, 0.45, 0.55}, {4.9, 0.18, 0.3}, {7.4, 0.08, 0.2}};
}

std::vector<Partial> MetalPartials() {
  return {{1.0, 1.0, 1.0}, {2.76, 0.55, 0.7}, {5.4, 0.3, 0.5}, {8.93, 0.15, 0.35}};
}

// The twin at 1.013 beats 13 times a second on a 1000 Hz note.
std::vector<Partial> RingPartials() {
  return {{1.0, 1.0, 1.0}, {1.013, 0.8, 1.0}, {2.41, 0.3, 0.6}, {3.88, 0.12, 0.4}};
}

std::vector<Partial> KeysPartials() {
  return {{1.0, 1.0, 1.0}, {2.0, 0.32, 0.5}, {3.0, 0.1, 0.35}, {7.1, 0.04, 0.08}};
}

std::vector<Partial> FlutePartials() {
  return {{1.0, 1.0, 1.0}, {2.0, 0.16, 1.0}, {3.0, 0.05, 1.0}};
}

std::vector<Partial> HornPartials() {
  return {{1.0, 1.0, 1.0},  {2.0, 0.55, 1.0}, {3.0, 0.35, 1.0},
          {4.0, 0.18, 1.0}, {5.0, 0.1, 1.0},  {6.0, 0.05, 1.0}};
}

// With each decay factor at 1.0 the partials fade together, so the colour holds steady for the
// whole note.
std::vector<Partial> PadPartials() {
  return {{1.0, 1.0, 1.0},  {2.0, 0.38, 1.0}, {3.0, 0.17, 1.0},
          {4.0, 0.08, 1.0}, {5.0, 0.04, 1.0}, {6.0, 0.02, 1.0}};
}

std::vector<Partial> BuzzPartials() {
  return {{1.0, 1.0, 1.0}, {3.0, 0.3, 1.0}, {5.0, 0.12, 1.0}, {7.0, 0.05, 1.0}};
}
}  // namespace soundgen
