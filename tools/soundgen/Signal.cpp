/*
 * Turns seconds into sample counts and shapes a finished clip's level and ends. Both length
 * conversion and the fades go through ToSamples, and Normalize and TrimAndFade take their
 * reference from Peak. The shaping functions edit the signal in place, and TrimAndFade can also
 * shorten it.
 */
#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/ClipFormat.h"

namespace soundgen {
namespace {
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.012;
constexpr double kTailThreshold = 0.001;  // -60 dB
}  // namespace

std::size_t ToSamples(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

Signal Silence(double seconds) { return Signal(ToSamples(seconds), 0.0f); }

double Peak(const Signal& signal) {
  double peak = 0.0;
  for (float s : signal) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

void Normalize(Signal& signal, double peak) {
  const double current = Peak(signal);
  if (current <= 0.0) return;
  const double scale = peak / current;
  for (float& s : signal) s = static_cast<float>(s * scale);
}

void FadeOut(Signal& signal, double seconds) {
  const std::size_t length = std::min(signal.size(), ToSamples(seconds));
  for (std::size_t i = 0; i < length; ++i) {
    // The index counts back from the end, so the last sample gets gain 0 and the gain rises along
    // a half cosine towards the start of the fade.
    const double x = static_cast<double>(i) / length;
    signal[signal.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
  }
}

void TrimAndFade(Signal& signal) {
  const double threshold = Peak(signal) * kTailThreshold;
  std::size_t end = signal.size();
  while (end > 0 && std::fabs(signal[end - 1]) <= threshold) --end;
  // Keeping 12 ms past the last loud sample lets the fade fall on the quiet tail. The min stops
  // resize from padding a signal that has less left.
  signal.resize(std::min(signal.size(), end + ToSamples(kFadeOutSeconds)));

  const std::size_t fadeIn = std::min(signal.size(), ToSamples(kFadeInSeconds));
  for (std::size_t i = 0; i < fadeIn; ++i) signal[i] *= static_cast<float>(i) / fadeIn;
  const std::size_t fadeOut = std::min(signal.size(), ToSamples(kFadeOutSeconds));
  for (std::size_t i = 0; i < fadeOut; ++i) {
    signal[signal.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
  }
}
}  // namespace soundgen
