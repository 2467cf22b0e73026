// soundgen: synthesises the game's sound effects and music loops into one folder of WAV files.
// Usage: soundgen <output folder>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "tools/soundgen/BuildSounds.h"
#include "tools/soundgen/InterfaceSounds.h"
#include "tools/soundgen/MusicTracks.h"
#include "tools/soundgen/WavFile.h"

namespace fs = std::filesystem;

namespace {
// Clips renamed or dropped since the last build must not linger beside the new ones.
void RemoveOldClips(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".wav") fs::remove(entry.path());
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen <output folder>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    std::cerr << "soundgen: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  RemoveOldClips(folder);

  std::vector<soundgen::Clip> clips = soundgen::InterfaceSounds();
  for (auto* family : {&soundgen::BuildSounds, &soundgen::MusicTracks}) {
    for (soundgen::Clip& clip : family()) clips.push_back(std::move(clip));
  }
  for (soundgen::Clip& clip : clips) {
    soundgen::Normalize(clip.samples, clip.peak);
    const fs::path path = folder / (clip.name + ".wav");
    if (!soundgen::WriteWav(path, clip.samples)) {
      std::cerr << "soundgen: cannot write " << path << "\n";
      return 1;
    }
  }
  std::cout << "soundgen: wrote " << clips.size() << " clips to " << folder.string() << "\n";
  return 0;
}
