#pragma once
#include <vector>

#include "tools/soundgen/Voices.h"

// Partial recipes for the tones, named after what they sound like.
namespace soundgen {
// Soft glockenspiel: near-harmonic with a slow shimmer from a slightly detuned twin.
std::vector<Partial> BellPartials();
// Warm wooden bar: fundamental with the quickly dying fourth and tenth partials.
std::vector<Partial> MarimbaPartials();
// Glass and glazed ceramics: inharmonic, bright, ringing.
std::vector<Partial> GlassPartials();
// A knocked board or block: low inharmonic body modes that die fast.
std::vector<Partial> WoodPartials();
// A struck steel nail or latch.
std::vector<Partial> MetalPartials();
// A bicycle bell: two close modes that beat, over a high ring.
std::vector<Partial> RingPartials();
// Mellow electric piano for the menu melody.
std::vector<Partial> KeysPartials();
// Breathy flute/ocarina: nearly a sine.
std::vector<Partial> FlutePartials();
// A soft brass-like horn: the win chord and the toy car's horn.
std::vector<Partial> HornPartials();
// A warm pad: harmonic series falling off fast, so it stays under the melody.
std::vector<Partial> PadPartials();
// A hummed buzz made of odd harmonics, softened: the error sound.
std::vector<Partial> BuzzPartials();
}  // namespace soundgen
