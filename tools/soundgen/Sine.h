#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "tools/soundgen/ClipFormat.h"

// Table sines for the voices, which evaluate a few hundred million of them per build: a phase is a
// 32-bit fraction of a cycle, so oscillators wrap for free and need no floor or modulo.
namespace soundgen {
using Phase = std::uint32_t;

inline constexpr int kSineTableBits = 12;
extern const std::array<double, (1 << kSineTableBits) + 1> kSineTable;

inline double Sine(Phase phase) {
  constexpr int kFractionBits = 32 - kSineTableBits;
  const Phase index = phase >> kFractionBits;
  const double fraction =
      static_cast<double>(phase & ((1u << kFractionBits) - 1)) / (1u << kFractionBits);
  return kSineTable[index] + (kSineTable[index + 1] - kSineTable[index]) * fraction;
}

// The phase advance per sample of an oscillator at `freq` Hz.
inline Phase PhaseStep(double freq) {
  return static_cast<Phase>(static_cast<std::int64_t>(freq * (4294967296.0 / kSampleRate)));
}

// sin(2 pi cycles), for slow modulators that keep their own time.
inline double SineOfCycles(double cycles) {
  const double fraction = cycles - std::floor(cycles);
  return Sine(static_cast<Phase>(static_cast<std::uint64_t>(fraction * 4294967296.0)));
}
}  // namespace soundgen
