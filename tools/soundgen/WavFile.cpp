/*
 * Builds a complete PCM WAV image in memory, then writes it in one go. The header comes first
 * because it carries the data size, which is known from the sample count. Put fixes the byte order
 * of the numbers, while the chunk tags go in as text.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "tools/soundgen/ClipFormat.h"

namespace soundgen {
namespace {
// RIFF is little-endian whatever the host.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const std::filesystem::path& path, const Signal& samples) {
  constexpr std::uint32_t kBytesPerSample = kBitsPerSample / 8;
  constexpr std::uint32_t kFmtChunkSize = 16;
  constexpr std::uint32_t kPcmFormat = 1;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

  std::string bytes = "RIFF";
  // The size leaves out the RIFF tag and this field itself: 200 data bytes give 236.
  Put(bytes, 4 + (8 + kFmtChunkSize) + (8 + dataSize), 4);
  bytes += "WAVEfmt ";
  Put(bytes, kFmtChunkSize, 4);
  Put(bytes, kPcmFormat, 2);
  Put(bytes, kChannels, 2);
  Put(bytes, kSampleRate, 4);
  Put(bytes, kSampleRate * kChannels * kBytesPerSample, 4);
  Put(bytes, kChannels * kBytesPerSample, 2);
  Put(bytes, kBitsPerSample, 2);
  bytes += "data";
  Put(bytes, dataSize, 4);
  for (float s : samples) {
    // Clamping first makes an overloud sample flatten at full scale instead of wrapping to the
    // opposite sign.
    const long value = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    Put(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open makes the write do nothing and returns false here.
  return static_cast<bool>(file);
}
}  // namespace soundgen
