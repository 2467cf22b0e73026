/*
 * Builds short sound events by filling in tone, noise or pluck settings and adding them to the
 * caller's buffer at a given time. Knock and Strike layer a ringing tone with a Click, while
 * Sparkles and HarpRun place runs of notes chosen through Pentatonic. Nothing is kept here between
 * calls, and seeds drive the randomness.
 */
#include "tools/soundgen/Gestures.h"

#include <array>

#include "tools/soundgen/Pitch.h"
#include "tools/soundgen/Random.h"
#include "tools/soundgen/Timbres.h"

namespace soundgen {
double Pentatonic(int degree, double root) {
  constexpr std::array<int, 5> kSteps = {0, 2, 4, 7, 9};
  // Integer division rounds toward zero, so negative degrees are shifted by 4 to round down,
  // keeping step within 0 to 4. Degree -1 gives octave -1 and step 4, so root 72 yields 72 - 12 +
  // 9 = 69.
  const int octave = degree >= 0 ? degree / 5 : (degree - 4) / 5;
  const int step = degree - octave * 5;
  return root + 12.0 * octave + kSteps[step];
}

void Click(Signal& out, double at, double centerHz, double gain, std::uint64_t seed) {
  Noise click;
  click.env = {0.0004, 0.0, 0.003, 0.004, 0.015};
  click.centerHz = centerHz;
  click.q = 0.9;
  click.gain = gain;
  click.seed = seed;
  AddNoise(out, at, click);
}

void Knock(Signal& out, double at, double freq, double decay, double gain, std::uint64_t seed) {
  Tone body;
  body.freq = freq * 1.06;
  body.glideTo = freq;
  body.glideTime = 0.02;
  body.partials = WoodPartials();
  // Six decay constants let the tone fall to about exp(-6), 0.25% of its peak, before it ends.
  body.env = {0.001, 0.0, decay, 0.01, decay * 6.0};
  body.gain = gain;
  AddTone(out, at, body);
  Click(out, at, freq * 4.0, gain * 0.35, seed);
}

void Strike(Signal& out, double at, double freq, double decay, double gain,
            const std::vector<Partial>& partials, std::uint64_t seed) {
  Tone ring;
  ring.freq = freq;
  ring.partials = partials;
  ring.env = {0.0008, 0.0, decay, 0.02, decay * 6.0};
  ring.gain = gain;
  AddTone(out, at, ring);
  Click(out, at, freq * 2.0, gain * 0.3, seed);
}

void Chime(Signal& out, double at, double freq, double decay, double gain) {
  Tone bell;
  bell.freq = freq;
  bell.partials = BellPartials();
  bell.env = {0.002, 0.0, decay, 0.03, decay * 6.0};
  bell.gain = gain;
  AddTone(out, at, bell);
}

void Marimba(Signal& out, double at, double freq, double decay, double gain) {
  Tone bar;
  bar.freq = freq;
  bar.partials = MarimbaPartials();
  bar.env = {0.0015, 0.0, decay, 0.02, decay * 6.0};
  bar.gain = gain;
  AddTone(out, at, bar);
}

void Pop(Signal& out, double at, double from, double to, double decay, double gain) {
  Tone pop;
  pop.freq = from;
  pop.glideTo = to;
  // The glide finishes within one decay constant, so the pitch moves while the pop is still loud.
  pop.glideTime = decay * 0.8;
  pop.partials = {{1.0, 1.0, 1.0}, {2.0, 0.15, 0.5}};
  pop.env = {0.002, 0.0, decay, 0.01, decay * 5.0};
  pop.gain = gain;
  AddTone(out, at, pop);
}

void Thud(Signal& out, double at, double from, double to, double decay, double gain,
          std::uint64_t seed) {
  Tone body;
  body.freq = from;
  body.glideTo = to;
  body.glideTime = decay;
  body.partials = {{1.0, 1.0, 1.0}, {2.1, 0.25, 0.5}};
  body.env = {0.002, 0.0, decay, 0.02, decay * 5.0};
  body.gain = gain;
  AddTone(out, at, body);
  Noise knock;
  knock.env = {0.001, 0.0, decay * 0.3, 0.01, decay * 2.0};
  knock.centerHz = 700.0;
  knock.pass = Pass::kLow;
  knock.gain = gain * 0.5;
  knock.seed = seed;
  AddNoise(out, at, knock);
}

void Whoosh(Signal& out, double at, double length, double from, double to, double gain,
            std::uint64_t seed) {
  Noise air;
  // Times are shares of length, so the shape holds at any duration: a 1 s whoosh swells for 0.45
  // s.
  air.env = {length * 0.45, 0.0, length * 0.2, length * 0.2, length};
  air.centerHz = from;
  air.centerToHz = to;
  air.q = 1.4;
  air.gain = gain;
  air.seed = seed;
  AddNoise(out, at, air);
}

void Sparkles(Signal& out, double at, double length, int count, double root, double gain,
              std::uint64_t seed) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    // Each bell lands at random inside its own equal slot, which keeps them in order. With length
    // 0.2 and count 3, bell 1 falls between 0.067 and 0.133 s.
    const double when = length * i / count + random.Range(0.0, length / count);
    const int degree = static_cast<int>(random.Range(0.0, 8.0));
    const double fade = 1.0 - 0.6 * i / count;
    Chime(out, at + when, Note(Pentatonic(degree, root)), random.Range(0.08, 0.16),
          gain * fade * random.Range(0.6, 1.0));
  }
}

void HarpRun(Signal& out, double at, double step, int fromDegree, int toDegree, double root,
             double gain) {
  const int direction = toDegree >= fromDegree ? 1 : -1;
  for (int degree = fromDegree, i = 0;; degree += direction, ++i) {
    AddPluck(out, at + i * step,
             {Note(Pentatonic(degree, root)), 0.9, 1.2, 0.55, gain,
              static_cast<std::uint64_t>(100 + degree)});
    // Testing after the pluck makes toDegree sound too, so 0 to 11 plays 12 notes and equal
    // degrees play one.
    if (degree == toDegree) break;
  }
}
}  // namespace soundgen
