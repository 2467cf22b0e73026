#pragma once
#include <cstdint>
#include <vector>

#include "tools/soundgen/Signal.h"
#include "tools/soundgen/Voices.h"

// Small recognisable events (a knock, a clink, a pop, a whoosh) that the effect recipes combine.
// Frequencies in Hz, times in seconds.
namespace soundgen {
// MIDI note of step `degree` of the major pentatonic scale above `root`; any two of its notes
// sound well together, so random sparkles never clash.
double Pentatonic(int degree, double root);

void Click(Signal& out, double at, double centerHz, double gain, std::uint64_t seed);
// A wooden knock: body modes and the contact click.
void Knock(Signal& out, double at, double freq, double decay, double gain, std::uint64_t seed);
// A struck hard object with the given partials, with a bright contact tick.
void Strike(Signal& out, double at, double freq, double decay, double gain,
            const std::vector<Partial>& partials, std::uint64_t seed);
void Chime(Signal& out, double at, double freq, double decay, double gain);
void Marimba(Signal& out, double at, double freq, double decay, double gain);
// A bubble-like pop: a sine that glides up (or down) fast and dies.
void Pop(Signal& out, double at, double from, double to, double decay, double gain);
// A soft heavy landing: a falling low sine and a muffled knock.
void Thud(Signal& out, double at, double from, double to, double decay, double gain,
          std::uint64_t seed);
// Air moving past: noise in a band that sweeps from `from` to `to`, swelling and fading.
void Whoosh(Signal& out, double at, double length, double from, double to, double gain,
            std::uint64_t seed);
// `count` small bells at random times within `length`, on the pentatonic scale above `root`,
// fading as they go.
void Sparkles(Signal& out, double at, double length, int count, double root, double gain,
              std::uint64_t seed);
// A harp run: plucked pentatonic notes from `fromDegree` to `toDegree` above `root`.
void HarpRun(Signal& out, double at, double step, int fromDegree, int toDegree, double root,
             double gain);
}  // namespace soundgen
