#pragma once
#include <cstdint>
#include <vector>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Signal.h"

// The instruments every clip is built from. Each adds itself into a signal at a start time in
// seconds, so clips and music are written as lists of notes and gestures.
namespace soundgen {
// One sine component of a tone: frequency ratio to the fundamental, level, and a factor on the
// envelope's decay (high partials of struck things die sooner).
struct Partial {
  double ratio = 1.0;
  double amp = 1.0;
  double decayScale = 1.0;
};

struct Tone {
  double freq = 440.0;
  double glideTo = 0.0;  // 0 keeps the pitch; otherwise an exponential glide over glideTime
  double glideTime = 0.05;
  double vibratoDepth = 0.0;  // semitones
  double vibratoRate = 5.0;
  double vibratoDelay = 0.0;
  std::vector<Partial> partials;  // none: a pure sine
  Envelope env;
  double gain = 1.0;
};
void AddTone(Signal& out, double at, const Tone& tone);

enum class Pass { kLow, kBand, kHigh };

// Filtered noise: hiss, whooshes (moving centre) and, with a grain rate, crackly textures such as
// rustling leaves and cloth.
struct Noise {
  Envelope env;
  double centerHz = 1000.0;
  double centerToHz = 0.0;  // 0 keeps the centre; otherwise an exponential sweep over the length
  double q = 0.7;
  Pass pass = Pass::kBand;
  double grainRate = 0.0;  // grains per second; 0 = continuous noise
  double gain = 1.0;
  std::uint64_t seed = 1;
};
void AddNoise(Signal& out, double at, const Noise& noise);

// A plucked string (Karplus-Strong): harp runs and the music's arpeggios.
struct Pluck {
  double freq = 440.0;
  double decay = 1.0;  // seconds to -60 dB
  double length = 1.5;
  double brightness = 0.5;  // 0..1, how much of the bright attack noise is kept
  double gain = 1.0;
  std::uint64_t seed = 1;
};
void AddPluck(Signal& out, double at, const Pluck& pluck);

// A voiced sound whose pitch and two formants glide through keyframes: the cat's meow.
struct VowelKey {
  double time = 0.0;
  double pitchHz = 500.0;
  double formant1Hz = 700.0;
  double formant2Hz = 1500.0;
};
struct Vowel {
  std::vector<VowelKey> keys;
  Envelope env;
  double gain = 1.0;
};
void AddVowel(Signal& out, double at, const Vowel& vowel);

// Stick-slip friction: a train of ticks at a drifting rate ringing a wooden resonance (creaking
// lids, ropes and chair legs).
struct Creak {
  double length = 0.3;
  double rateHz = 60.0;
  double rateToHz = 40.0;
  double centerHz = 700.0;
  double gain = 1.0;
  std::uint64_t seed = 1;
};
void AddCreak(Signal& out, double at, const Creak& creak);

// Sparse bright snaps that thin out over `length`: the crackle after a firework bursts.
void AddCrackle(Signal& out, double at, double length, double perSecond, double gain,
                std::uint64_t seed);
}  // namespace soundgen
