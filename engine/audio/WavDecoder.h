#pragma once
#include <memory>
#include <string>

class AudioClip;

// RIFF/WAVE files of 16-bit PCM (plain or extensible format). Anything else, or a damaged file,
// gives null and an error that names the file.
namespace WavDecoder {
std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& clipName,
                                  const std::string& fileForErrors);
}
