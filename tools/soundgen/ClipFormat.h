#pragma once

// The one format every clip is written in, and the peaks clips are normalised to. The game mixes
// effects with per-type volumes; music plays at full volume under them, so it is mastered quieter.
namespace soundgen {
inline constexpr int kSampleRate = 44100;
inline constexpr int kBitsPerSample = 16;
inline constexpr int kChannels = 1;
// -1 dBFS: loud enough to balance with the volume table, with headroom against clipping.
inline constexpr double kEffectPeak = 0.891;
// -11 dBFS: the loops are dense, so a lower peak keeps them a background under the effects.
inline constexpr double kMusicPeak = 0.282;
// File names starting with this are the looping music tracks.
inline constexpr const char* kMusicPrefix = "Music_";
}  // namespace soundgen
