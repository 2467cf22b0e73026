#pragma once
#include <filesystem>

#include "tools/soundgen/Signal.h"

namespace soundgen {
// Writes the signal as a 16-bit PCM mono RIFF/WAVE file at the clip sample rate; samples beyond
// [-1, 1] are clamped. Returns false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& samples);
}  // namespace soundgen
