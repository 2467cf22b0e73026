#include "tools/soundgen/Reverb.h"

namespace soundgen {
namespace {
// Mutually prime delays (in samples at 44.1 kHz) keep the echoes from piling into one pitch.
constexpr std::array<std::size_t, 4> kCombDelays = {1116, 1188, 1277, 1356};
constexpr std::array<std::size_t, 2> kAllpassDelays = {556, 441};
// Four combs near 0.85 feedback add up to about four times the input energy.
constexpr double kInputScale = 0.25;
constexpr double kAllpassFeedback = 0.5;
}  // namespace

Reverb::Reverb(double roomSize, double damping) : feedback_(roomSize), damping_(damping) {
  for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].buffer.assign(kCombDelays[i], 0.0);
  for (std::size_t i = 0; i < allpasses_.size(); ++i) {
    allpasses_[i].buffer.assign(kAllpassDelays[i], 0.0);
  }
}

double Reverb::Process(double input) {
  const double scaled = input * kInputScale;
  double sum = 0.0;
  for (Comb& comb : combs_) {
    const double out = comb.buffer[comb.position];
    comb.store = out * (1.0 - damping_) + comb.store * damping_;
    comb.buffer[comb.position] = scaled + comb.store * feedback_;
    comb.position = (comb.position + 1) % comb.buffer.size();
    sum += out;
  }
  for (Allpass& allpass : allpasses_) {
    const double delayed = allpass.buffer[allpass.position];
    allpass.buffer[allpass.position] = sum + delayed * kAllpassFeedback;
    allpass.position = (allpass.position + 1) % allpass.buffer.size();
    sum = delayed - sum;
  }
  return sum;
}

void AddRoom(Signal& signal, double wet, double tailSeconds) {
  Reverb room(0.78, 0.35);
  signal.resize(signal.size() + ToSamples(tailSeconds), 0.0f);
  for (float& s : signal) s = static_cast<float>(s + wet * room.Process(s));
}
}  // namespace soundgen
