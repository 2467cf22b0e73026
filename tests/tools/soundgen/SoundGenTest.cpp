/*
 * Checks generated sound clips on disk and the JSON settings that play them. The fixture first
 * lists the .wav files in name order, and a test body runs only if that list is not empty. The
 * clip tests decode the raw bytes into samples and measure peak, energy, length and loop seam. The
 * settings tests turn resource paths back into file paths, so that clips and settings can be
 * compared in both directions. The last test runs the generator again into another folder and
 * compares its output with the clips byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "tools/soundgen/ClipFormat.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSoundTypeCount = 47;  // SoundTypes values 0..46
// A RIFF header with a 16-byte format block: 12 bytes of RIFF and WAVE tags, 8 + 16 of format, 8
// of data tag and size. Samples start right after it.
constexpr std::size_t kHeaderSize = 44;
constexpr double kFullScale = 32767.0;

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Reads a little-endian number by starting at its last, most significant byte. The bytes 44 AC 00
// 00 (hex) give 0, 0, 172, then 172 * 256 + 68 = 44100. The cast to unsigned char matters: where
// char is signed, AC would otherwise widen to a negative number and spoil the upper bits. The
// caller makes sure that `at + size` stays within the bytes.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

struct Wav {
  std::string bytes;
  std::vector<std::int16_t> samples;
};

// Reads the sample data; the header is checked separately, field by field.
Wav ReadWav(const fs::path& path) {
  Wav wav{ReadBytes(path), {}};
  // Stops before an incomplete pair, so an odd last byte is dropped here; the format test checks
  // for an even data size. A file no longer than the header gives no samples.
  for (std::size_t at = kHeaderSize; at + 1 < wav.bytes.size(); at += 2) {
    wav.samples.push_back(static_cast<std::int16_t>(Little(wav.bytes, at, 2)));
  }
  return wav;
}

fs::path SoundsDir() { return TestPaths::Generated() / "Resources" / "Sounds"; }

std::vector<fs::path> WavFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  }
  // Directory iteration has no set order. Sorting lets the rerun test pair two folders' files by
  // index.
  std::sort(files.begin(), files.end());
  return files;
}

bool IsMusic(const fs::path& clip) {
  return clip.stem().string().starts_with(soundgen::kMusicPrefix);
}

// Works on the half-open range [from, to), which must not be empty because the sum is divided by
// its length.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

int PeakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widening to int first keeps the magnitude of -32768, which is 32768 and does not fit in 16
  // bits.
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double Seconds(const Wav& wav) {
  return static_cast<double>(wav.samples.size()) / soundgen::kSampleRate;
}

nlohmann::json AudioSettings() {
  std::ifstream file(TestPaths::Assets() / "Resources" / "Settings" / "AudioSettings.json");
  // With exceptions turned off, text that does not parse gives a discarded value, for which
  // is_object() is false. Callers test that before they look inside.
  return nlohmann::json::parse(file, nullptr, false);
}

// Clip resource paths by sound type, as the settings asset lists them.
std::map<int, std::vector<std::string>> ClipsByType() {
  std::map<int, std::vector<std::string>> clips;
  const nlohmann::json settings = AudioSettings();
  if (!settings.is_object() || !settings["soundSettings"].is_array()) return clips;
  for (const auto& entry : settings["soundSettings"]) {
    // An entry without a type is gathered under -1, and entries that share a type add to one list.
    auto& list = clips[entry.value("soundTypes", -1)];
    for (const auto& clip : entry.value("clips", nlohmann::json::array())) {
      list.push_back(clip.get<std::string>());
    }
  }
  return clips;
}

// Maps "Sounds/Tap_1" to "Tap_1.wav" in the sounds folder. The prefix is cut by length without
// being compared, so the path must start with it.
fs::path FileOfResource(const std::string& resourcePath) {
  const std::string prefix = "Sounds/";
  return SoundsDir() / (resourcePath.substr(prefix.size()) + ".wav");
}

class SoundGenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::is_directory(SoundsDir())) << SoundsDir();
    clips = WavFilesIn(SoundsDir());
    // With no clips, the loops over them would pass without checking anything.
    ASSERT_FALSE(clips.empty());
  }
  std::vector<fs::path> clips;
};
}  // namespace

TEST_F(SoundGenTest, EveryClipIsSixteenBitMonoPcmAtTheGameRate) {
  for (const fs::path& clip : clips) {
    SCOPED_TRACE(clip.filename().string());
    const Wav wav = ReadWav(clip);
    const std::string& b = wav.bytes;
    // Fatal, because the checks below read at fixed offsets up to the end of the header.
    ASSERT_GE(b.size(), kHeaderSize);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own tag and size field. One second of sound is 88200 data
    // bytes, so the file has 88244, this field holds 88236 and the data size holds 88200.
    EXPECT_EQ(Little(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    EXPECT_EQ(b.substr(12, 4), "fmt ");
    EXPECT_EQ(Little(b, 16, 4), 16u);
    EXPECT_EQ(Little(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Little(b, 22, 2), 1u) << "mono";
    EXPECT_EQ(Little(b, 24, 4), 44100u);
    EXPECT_EQ(Little(b, 28, 4), 44100u * 2) << "byte rate";
    EXPECT_EQ(Little(b, 32, 2), 2u) << "block align";
    EXPECT_EQ(Little(b, 34, 2), 16u) << "bits per sample";
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(Little(b, 40, 4), b.size() - kHeaderSize);
    EXPECT_EQ((b.size() - kHeaderSize) % 2, 0u);
  }
}

// The peak may be one step off its target to allow for rounding. The energy check rejects a
// near-silent clip with one loud sample: over 44100 samples a lone spike has an RMS of peak / 210,
// about 0.0048 of the peak, which is below the 0.01 required.
TEST_F(SoundGenTest, EveryClipPeaksAtItsTargetAndCarriesSound) {
  for (const fs::path& clip : clips) {
    SCOPED_TRACE(clip.filename().string());
    const Wav wav = ReadWav(clip);
    ASSERT_FALSE(wav.samples.empty());
    const double target = IsMusic(clip) ? soundgen::kMusicPeak : soundgen::kEffectPeak;
    EXPECT_NEAR(PeakOf(wav.samples), std::lround(target * kFullScale), 1);
    // More than a lone spike: the clip's energy is within 40 dB of its peak.
    EXPECT_GT(Rms(wav.samples, 0, wav.samples.size()), 0.01 * PeakOf(wav.samples));
  }
}

TEST_F(SoundGenTest, EffectsAreShortAndStartAndEndAtSilence) {
  for (const fs::path& clip : clips) {
    if (IsMusic(clip)) continue;
    SCOPED_TRACE(clip.filename().string());
    const Wav wav = ReadWav(clip);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_GT(Seconds(wav), 0.05);
    EXPECT_LT(Seconds(wav), 3.0);
    // A clip cut off mid-wave clicks when it starts or stops.
    EXPECT_LE(std::abs(wav.samples.front()), 33);
    // 33 is about a thousandth of full scale.
    EXPECT_LE(std::abs(wav.samples.back()), 33);
  }
}

TEST_F(SoundGenTest, MusicTracksLoopWithoutASeam) {
  for (const char* name : {"Music_Menu", "Music_Level"}) {
    SCOPED_TRACE(name);
    const fs::path path = SoundsDir() / (std::string(name) + ".wav");
    ASSERT_TRUE(fs::exists(path));
    const Wav wav = ReadWav(path);
    const std::vector<std::int16_t>& s = wav.samples;
    EXPECT_GE(Seconds(wav), 20.0);
    EXPECT_LE(Seconds(wav), 40.0);

    // The wave through the loop point, from the last samples into the first, must bend no more
    // than it does almost anywhere inside the track.
    std::vector<int> steps;
    std::vector<int> bends;
    // A bend needs two earlier samples, hence the start at 2. The arithmetic is done in int, so
    // differences of 16-bit samples cannot overflow.
    for (std::size_t i = 2; i < s.size(); ++i) {
      steps.push_back(std::abs(s[i] - s[i - 1]));
      bends.push_back(std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
    }
    std::sort(steps.begin(), steps.end());
    std::sort(bends.begin(), bends.end());
    // The 99th percentile, not the maximum, so one sharp attack in the music cannot excuse an
    // audible seam. A 20 second track has 881998 entries; index 873178 is read and 8819 larger or
    // equal ones lie above it.
    const int typicalStep = steps[steps.size() * 99 / 100];
    const int typicalBend = bends[bends.size() * 99 / 100];
    const std::size_t n = s.size();
    // When looping, the samples run s[n-2], s[n-1], s[0], s[1]. That makes one step across the
    // seam and two bends that touch it. With 100, 120 and then 141, the step is 21 and the bend is
    // 141 - 240 + 100 = 1.
    EXPECT_LE(std::abs(s[0] - s[n - 1]), typicalStep);
    EXPECT_LE(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), typicalBend);
    EXPECT_LE(std::abs(s[1] - 2 * s[0] + s[n - 1]), typicalBend);

    // Seamless by playing through, not by fading to silence at both ends.
    const std::size_t half = static_cast<std::size_t>(soundgen::kSampleRate / 2);
    const double overall = Rms(s, 0, n);
    EXPECT_GT(Rms(s, 0, half), 0.3 * overall);
    EXPECT_GT(Rms(s, n - half, n), 0.3 * overall);
  }
}

TEST_F(SoundGenTest, AudioSettingsGivesEverySoundTypeExistingClipsAndAVolume) {
  const nlohmann::json settings = AudioSettings();
  ASSERT_TRUE(settings.is_object()) << "AudioSettings.json does not parse";
  ASSERT_TRUE(settings["soundSettings"].is_array());
  std::set<int> types;
  for (const auto& entry : settings["soundSettings"]) {
    ASSERT_TRUE(entry["soundTypes"].is_number_integer()) << entry.dump();
    const int type = entry["soundTypes"].get<int>();
    SCOPED_TRACE("sound type " + std::to_string(type));
    // A repeated type leaves the set unchanged and returns false. With the range check and the
    // final loop, this proves that each type from 0 to 46 is listed exactly once.
    EXPECT_TRUE(types.insert(type).second) << "listed twice";
    EXPECT_GE(type, 0);
    EXPECT_LT(type, kSoundTypeCount);
    ASSERT_TRUE(entry["volume"].is_number());
    EXPECT_GT(entry["volume"].get<double>(), 0.0);
    EXPECT_LE(entry["volume"].get<double>(), 1.0);
    ASSERT_TRUE(entry["clips"].is_array());
    EXPECT_FALSE(entry["clips"].empty());
    for (const auto& clip : entry["clips"]) {
      ASSERT_TRUE(clip.is_string());
      const std::string path = clip.get<std::string>();
      // Fatal, since FileOfResource relies on this prefix.
      ASSERT_TRUE(path.starts_with("Sounds/")) << path;
      EXPECT_TRUE(fs::exists(FileOfResource(path))) << path;
    }
  }
  for (int type = 0; type < kSoundTypeCount; ++type) {
    EXPECT_TRUE(types.count(type)) << "no entry for sound type " << type;
  }
}

TEST_F(SoundGenTest, EveryGeneratedEffectIsPlayedBySomeSoundType) {
  // Paths are compared as text, not looked up on disk. They match because both sides are built
  // from the same SoundsDir().
  std::set<fs::path> listed;
  for (const auto& [type, paths] : ClipsByType()) {
    for (const std::string& path : paths) listed.insert(FileOfResource(path));
  }
  for (const fs::path& clip : clips) {
    if (IsMusic(clip)) continue;
    EXPECT_TRUE(listed.count(clip)) << clip.filename() << " is never played";
  }
}

TEST_F(SoundGenTest, QuietCuesPlaySofterThanRewards) {
  const nlohmann::json settings = AudioSettings();
  ASSERT_TRUE(settings.is_object()) << "AudioSettings.json does not parse";
  std::map<int, double> volume;
  for (const auto& entry : settings["soundSettings"]) {
    volume[entry.value("soundTypes", -1)] = entry.value("volume", 0.0);
  }
  // (softer, louder) pairs of SoundTypes values.
  const std::pair<int, int> cases[] = {
      {0, 6},   // Button under CompleteLevelWindow
      {0, 18},  // Button under AreaCompleteSound
      {1, 5},   // Switcher under WinCheckmarksAnimation
      {2, 3},   // Tap under FindDifference
      {4, 3},   // Error under FindDifference: a miss never shouts
  };
  for (const auto& [softer, louder] : cases) {
    // Both must be present before the comparison: operator[] would add a missing type with volume
    // 0, and a missing softer sound would then pass.
    ASSERT_TRUE(volume.count(softer) && volume.count(louder));
    EXPECT_LT(volume[softer], volume[louder]) << softer << " vs " << louder;
  }
}

TEST_F(SoundGenTest, ARunIntoAFolderWritesTheSameBytesAndClearsStaleClips) {
  const fs::path tool = TestPaths::BinaryDir() / "tools" / "soundgen" / "soundgen";
  ASSERT_TRUE(fs::exists(tool)) << tool;
  const fs::path folder = TestPaths::FreshDir("soundgen");
  // The temporary stream closes at the end of this statement, so the stale clip is on disk before
  // the tool starts. If it survived the run, the file count below would be one too high.
  std::ofstream(folder / "Renamed_1.wav") << "stale";
  const std::string command = "\"" + tool.string() + "\" \"" + folder.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  const std::vector<fs::path> written = WavFilesIn(folder);
  // Fatal, because the loop indexes both lists with the same i.
  ASSERT_EQ(written.size(), clips.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(written[i].filename().string());
    EXPECT_EQ(written[i].filename(), clips[i].filename());
    // Comparing inside EXPECT_TRUE keeps the raw sound bytes out of a failure message.
    EXPECT_TRUE(ReadBytes(written[i]) == ReadBytes(clips[i])) << "output differs between runs";
  }
}
