#pragma once
#include <cstddef>
#include <vector>

namespace soundgen {
// Mono samples at the clip sample rate, nominally in [-1, 1].
using Signal = std::vector<float>;

std::size_t ToSamples(double seconds);
Signal Silence(double seconds);
// Adds `value` at `index` when the index lies inside the signal, so voices may run past the end.
inline void AddAt(Signal& signal, std::size_t index, double value) {
  if (index < signal.size()) signal[index] += static_cast<float>(value);
}
double Peak(const Signal& signal);
// Scales the signal so its largest magnitude is `peak`; a silent signal stays silent.
void Normalize(Signal& signal, double peak);
// Fades the last `seconds` of the signal smoothly to silence.
void FadeOut(Signal& signal, double seconds);
// Cuts the tail below -60 dB of the peak and fades both ends to zero, so a clip never starts or
// stops with a click.
void TrimAndFade(Signal& signal);
}  // namespace soundgen
