#pragma once

namespace soundgen {
// Amplitude over a note's life: a smooth rise over `attack`, full level for `hold`, then an
// exponential decay with time constant `decay` (0 sustains), and a linear fade to silence over the
// last `release` seconds of `length`.
struct Envelope {
  double attack = 0.002;
  double hold = 0.0;
  double decay = 0.0;
  double release = 0.01;
  double length = 1.0;

  // The rise and the closing fade alone, without the decay.
  double Gate(double t) const;
  double At(double t) const;
};
}  // namespace soundgen
