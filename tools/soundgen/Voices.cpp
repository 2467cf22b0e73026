/*
 * Synthesises each instrument one sample at a time and mixes it into the caller's signal. The
 * start time and length become sample counts, and the time inside each loop runs from the note's
 * own start. Oscillator, filter and noise state is local to a call, so voices may overlap and be
 * added in any order. AddAt drops whatever runs past the end, so the signal never grows here. The
 * noisy voices draw from a generator seeded by the caller, which makes the order of the draws part
 * of the sound.
 */
#include "tools/soundgen/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/ClipFormat.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Random.h"
#include "tools/soundgen/Sine.h"

namespace soundgen {
namespace {
constexpr double kHighestPartialHz = 18000.0;
constexpr double kInaudible = 1e-6;  // -120 dB: a decayed partial is skipped
constexpr double kDcBlock = 0.995;   // pole of the pluck's high-pass, about 35 Hz
constexpr double kVibratoRampSeconds = 0.2;

double Seconds(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// Moves by equal ratios, as pitch is heard: halfway from 400 to 100 Hz is 200, not 250. A target
// of zero or less means no sweep.
double Sweep(double from, double to, double fraction) {
  if (to <= 0.0) return from;
  return from * std::pow(to / from, std::clamp(fraction, 0.0, 1.0));
}

double Pick(const Filter::Output& out, Pass pass, double q) {
  switch (pass) {
    case Pass::kLow:
      return out.low;
    case Pass::kHigh:
      return out.high;
    case Pass::kBand:
      break;
  }
  return out.band / std::max(q, 0.05);  // unity gain at the centre
}

// Interpolates the vowel keyframes at time t.
VowelKey KeyAt(const std::vector<VowelKey>& keys, double t) {
  // Needs at least one key, in ascending time. Between 500 Hz at 0 s and 700 Hz at 0.2 s, t = 0.05
  // gives f = 0.25 and 550 Hz. Two keys at the same time make a jump and never divide by zero,
  // because the test below passes over the second.
  if (t <= keys.front().time) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const VowelKey& a = keys[i - 1];
      const VowelKey& b = keys[i];
      const double f = (t - a.time) / (b.time - a.time);
      return {t, a.pitchHz + (b.pitchHz - a.pitchHz) * f,
              a.formant1Hz + (b.formant1Hz - a.formant1Hz) * f,
              a.formant2Hz + (b.formant2Hz - a.formant2Hz) * f};
    }
  }
  return keys.back();
}

// Falls from 1 at the centre to one half at a distance of one width.
double Resonance(double freq, double center, double width) {
  const double x = (freq - center) / width;
  return 1.0 / (1.0 + x * x);
}
}  // namespace

void AddTone(Signal& out, double at, const Tone& tone) {
  struct Component {
    double ratio;
    double amp;
    double level;
    double factor;
    Phase phase;
  };
  std::vector<Component> components;
  const std::vector<Partial> sine = {Partial{}};
  for (const Partial& p : tone.partials.empty() ? sine : tone.partials) {
    // A decay of 0.5 s with a scale of 0.6 takes this partial to 1/e in 0.3 s, by one
    // multiplication per sample. A decay of zero gives a factor of 1, so the level holds.
    const double decay = tone.env.decay * p.decayScale;
    components.push_back(
        {p.ratio, p.amp, 1.0, decay > 0.0 ? std::exp(-1.0 / (decay * kSampleRate)) : 1.0, 0});
  }
  const std::size_t start = ToSamples(at);
  const std::size_t count = ToSamples(tone.env.length);
  const double decayStart = tone.env.attack + tone.env.hold;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = Seconds(i);
    double freq = Sweep(tone.freq, tone.glideTo, t / tone.glideTime);
    if (tone.vibratoDepth > 0.0) {
      const double ramp = std::clamp((t - tone.vibratoDelay) / kVibratoRampSeconds, 0.0, 1.0);
      // Depth is in semitones, hence the division by 12: 0.06 moves the pitch by at most about
      // 0.35 percent.
      freq *= std::exp2(tone.vibratoDepth * ramp * SineOfCycles(tone.vibratoRate * t) / 12.0);
    }
    double sample = 0.0;
    for (Component& c : components) {
      if (t > decayStart) c.level *= c.factor;
      const double partialFreq = c.ratio * freq;
      // Partials above the ceiling are left out because those beyond half the sample rate would
      // fold back as false tones.
      if (c.level > kInaudible && partialFreq < kHighestPartialHz) {
        sample += c.amp * c.level * Sine(c.phase);
      }
      // The phase also advances while a partial is skipped, so one that glides back under the
      // ceiling returns in step with the others.
      c.phase += PhaseStep(partialFreq);
    }
    AddAt(out, start + i, tone.gain * tone.env.Gate(t) * sample);
  }
}

void AddNoise(Signal& out, double at, const Noise& noise) {
  struct Grain {
    std::size_t remaining;
    std::size_t length;
    double amp;
  };
  Random random(noise.seed);
  Filter filter(noise.centerHz, noise.q);
  std::vector<Grain> grains;
  const std::size_t start = ToSamples(at);
  const std::size_t count = ToSamples(noise.env.length);
  const double grainChance = noise.grainRate / kSampleRate;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = Seconds(i);
    if (noise.centerToHz > 0.0) {
      filter.Tune(Sweep(noise.centerHz, noise.centerToHz, t / noise.env.length), noise.q);
    }
    double level = 1.0;
    if (noise.grainRate > 0.0) {
      // One draw per sample: at 44.1 kHz, 441 grains per second is a chance of 0.01. Grains may
      // overlap.
      if (random.Uniform() < grainChance) {
        // The extra sample keeps the length above zero, which the division and the unsigned
        // countdown below rely on.
        const std::size_t length = ToSamples(random.Range(0.002, 0.012)) + 1;
        grains.push_back({length, length, random.Range(0.25, 1.0)});
      }
      level = 0.0;
      for (Grain& g : grains) {
        const double x = 1.0 - static_cast<double>(g.remaining) / g.length;
        level += g.amp * std::sin(std::numbers::pi * x);
        --g.remaining;
      }
      // Finished grains must go before the next pass, or their unsigned counter would wrap round.
      std::erase_if(grains, [](const Grain& g) { return g.remaining == 0; });
    }
    const double filtered = Pick(filter.Process(random.Bipolar() * level), noise.pass, noise.q);
    AddAt(out, start + i, noise.gain * noise.env.At(t) * filtered);
  }
}

void AddPluck(Signal& out, double at, const Pluck& pluck) {
  Random random(pluck.seed);
  // The two-point average in the loop adds half a sample of delay.
  const double delay = kSampleRate / pluck.freq - 0.5;
  // At 44.1 kHz a 441 Hz string needs a loop of 100 samples. The delay is 99.5, read as 99 whole
  // samples plus an interpolated half, and the averaging supplies the rest.
  const std::size_t whole = static_cast<std::size_t>(delay);
  const double fraction = delay - whole;
  // The loop goes round freq times a second, so decay * freq passes multiply up to 10^-3, which is
  // -60 dB.
  const double loss = std::pow(10.0, -3.0 / (pluck.decay * pluck.freq));
  std::vector<double> history(whole + 3, 0.0);
  Envelope gate{0.001, 0.0, 0.0, 0.05, pluck.length};
  const std::size_t start = ToSamples(at);
  const std::size_t count = ToSamples(pluck.length);
  double softened = 0.0;
  double excitation = 0.0;
  double previous = 0.0;
  double lastY = 0.0;
  double blocked = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t size = history.size();
    const double a = history[(i + size - whole) % size];
    const double b = history[(i + size - whole - 1) % size];
    const double delayed = a + (b - a) * fraction;
    double y = loss * 0.5 * (delayed + previous);
    previous = delayed;
    // Noise enters only during the first trip round the loop. After that the string just
    // recirculates what it holds.
    if (i <= whole) {
      // Two smoothing stages round off the pick's noise, so even bright plucks never hiss.
      softened += pluck.brightness * (random.Bipolar() - softened);
      excitation += pluck.brightness * (softened - excitation);
      y += excitation;
    }
    // The loop stores y before the high-pass, so that filter shapes the output without changing
    // the string's tuning or decay.
    history[i % size] = y;
    // The string loop passes DC from the noise burst; a gentle high-pass keeps it out of the mix.
    blocked = y - lastY + kDcBlock * blocked;
    lastY = y;
    AddAt(out, start + i, pluck.gain * gate.Gate(Seconds(i)) * blocked);
  }
}

void AddVowel(Signal& out, double at, const Vowel& vowel) {
  constexpr double kHighestHarmonicHz = 7000.0;
  constexpr double kTaperHz = 1500.0;
  const std::size_t start = ToSamples(at);
  const std::size_t count = ToSamples(vowel.env.length);
  Phase phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = Seconds(i);
    const VowelKey key = KeyAt(vowel.keys, t);
    const double pitch = key.pitchHz * (1.0 + 0.012 * SineOfCycles(5.5 * t));
    double sample = 0.0;
    // Pitch must stay above zero, since its multiples reaching the ceiling end this loop. At 500
    // Hz it sums 13 harmonics, and the last, at 6500 Hz, is tapered to a third.
    for (int n = 1; n * pitch < kHighestHarmonicHz; ++n) {
      const double f = n * pitch;
      // Harmonics fade in and out below the ceiling, so none switches on with a tick as the
      // pitch moves.
      const double taper = std::min(1.0, (kHighestHarmonicHz - f) / kTaperHz);
      // The 0.02 keeps a little of the harmonics that lie far from both formants, and the square
      // root tilts the spectrum downwards.
      const double amp =
          taper *
          (Resonance(f, key.formant1Hz, 150.0) + 0.6 * Resonance(f, key.formant2Hz, 250.0) + 0.02) /
          std::sqrt(static_cast<double>(n));
      // The product wraps modulo a whole cycle, so each harmonic stays locked to the fundamental
      // and does not jump when the phase wraps.
      sample += amp * Sine(static_cast<Phase>(n) * phase);
    }
    AddAt(out, start + i, vowel.gain * vowel.env.At(t) * sample);
    phase += PhaseStep(pitch);
  }
}

void AddCreak(Signal& out, double at, const Creak& creak) {
  constexpr double kQ = 6.0;
  Random random(creak.seed);
  Filter body(creak.centerHz, kQ);
  Filter overtone(creak.centerHz * 2.3, kQ);
  Envelope env{0.03, 0.0, 0.0, 0.06, creak.length};
  const std::size_t start = ToSamples(at);
  const std::size_t count = ToSamples(creak.length);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = Seconds(i);
    phase += Sweep(creak.rateHz, creak.rateToHz, t / creak.length) / kSampleRate;
    double tick = 0.0;
    if (phase >= 1.0) {
      // Keeping the remainder instead of resetting to zero holds the average tick rate true when
      // the period is not a whole number of samples.
      phase -= 1.0;
      tick = random.Range(0.5, 1.0);
    }
    // Each tick is a single-sample impulse, so what is heard is the ringing of the two filters.
    const double sample = body.Process(tick).band + 0.5 * overtone.Process(tick).band;
    AddAt(out, start + i, creak.gain * env.Gate(t) * sample);
  }
}

void AddCrackle(Signal& out, double at, double length, double perSecond, double gain,
                std::uint64_t seed) {
  Random random(seed);
  Filter filter(2500.0, 0.7);
  const std::size_t start = ToSamples(at);
  const std::size_t count = ToSamples(length);
  std::size_t snapLeft = 0;
  double snapAmp = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = Seconds(i);
    // No draw is made while a snap sounds, so snaps never overlap.
    if (snapLeft == 0 && random.Uniform() < perSecond / kSampleRate) {
      snapLeft = ToSamples(random.Range(0.001, 0.004)) + 1;
      // Later snaps are quieter: the factor falls from 1 at the start to about 0.05 at the end.
      snapAmp = random.Range(0.3, 1.0) * std::exp(-3.0 * t / length);
    }
    double x = 0.0;
    if (snapLeft > 0) {
      x = snapAmp * random.Bipolar();
      --snapLeft;
    }
    AddAt(out, start + i, gain * filter.Process(x).high);
  }
}
}  // namespace soundgen
