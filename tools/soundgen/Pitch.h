#pragma once
#include <cmath>

namespace soundgen {
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double Note(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }
}  // namespace soundgen
