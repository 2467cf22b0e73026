/*
 * Walks the chunks of a RIFF file held in memory until it meets the sample data, then copies the
 * samples into a new AudioClip. The format chunk has to come first, since its values decide
 * whether and how the data chunk is read. Each failure leaves through Fail, which logs and returns
 * null.
 */
#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Assembles a little-endian number of up to four bytes: 44 AC 00 00 gives 0xAC44, or 44100. It
// does not check bounds, so callers make sure the bytes exist.
uint32_t Little(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    // Without the step through unsigned char, a byte of 0x80 or more could sign-extend and set all
    // the higher bits.
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

std::shared_ptr<AudioClip> Fail(const std::string& file, const std::string& why) {
  Debug::LogError("AudioClip: cannot read '" + file + "': " + why);
  return nullptr;
}
}  // namespace

namespace WavDecoder {
std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& clipName,
                                  const std::string& fileForErrors) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return Fail(fileForErrors, "not a RIFF/WAVE file");
  }
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t frequency = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = Little(bytes, at + 4, 4);
    const size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap, while body +
    // size could where size_t has 32 bits.
    if (size > bytes.size() - body) {
      return Fail(fileForErrors, "chunk '" + id + "' runs past the end of the file");
    }
    if (id == "fmt ") {
      if (size < 16) return Fail(fileForErrors, "format chunk too short");
      format = static_cast<uint16_t>(Little(bytes, body, 2));
      channels = static_cast<uint16_t>(Little(bytes, body + 2, 2));
      frequency = Little(bytes, body + 4, 4);
      bits = static_cast<uint16_t>(Little(bytes, body + 14, 2));
      // The extensible format names the real one in the first two bytes of its sub-format.
      if (format == kFormatExtensible && size >= 26) {
        format = static_cast<uint16_t>(Little(bytes, body + 24, 2));
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return Fail(fileForErrors, "sound data before its format");
      if (format != kFormatPcm || bits != 16) {
        return Fail(fileForErrors, "only 16-bit PCM is supported (format " +
                                       std::to_string(format) + ", " + std::to_string(bits) +
                                       " bits)");
      }
      if (channels == 0 || frequency == 0) return Fail(fileForErrors, "no channels or no rate");
      // Rounds down to whole frames of all channels: 11 bytes in stereo hold 5 values, of which 4
      // are kept.
      const size_t values = (size / 2 / channels) * channels;
      std::vector<int16_t> data(values);
      for (size_t i = 0; i < values; ++i) {
        data[i] = static_cast<int16_t>(Little(bytes, body + 2 * i, 2));
      }
      return std::make_shared<AudioClip>(clipName, static_cast<int>(frequency), channels,
                                         std::move(data));
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1);
  }
  return Fail(fileForErrors, "no sound data");
}
}  // namespace WavDecoder
