#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "tools/soundgen/Signal.h"

namespace soundgen {
// A small mono room (four damped combs into two allpasses), enough to take the dryness off chimes
// and to give the music a soft space.
class Reverb {
 public:
  Reverb(double roomSize, double damping);
  // The reverberated part only; callers mix it with the dry signal.
  double Process(double input);

 private:
  struct Comb {
    std::vector<double> buffer;
    std::size_t position = 0;
    double store = 0.0;
  };
  struct Allpass {
    std::vector<double> buffer;
    std::size_t position = 0;
  };

  double feedback_;
  double damping_;
  std::array<Comb, 4> combs_;
  std::array<Allpass, 2> allpasses_;
};

// Mixes `wet` of a room into an effect, lengthened by `tailSeconds` so the ring-out is kept.
void AddRoom(Signal& signal, double wet, double tailSeconds);
}  // namespace soundgen
