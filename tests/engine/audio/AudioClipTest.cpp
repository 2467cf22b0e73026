/*
 * Builds WAV files byte by byte, writes them into a fresh resource folder and loads them back as
 * clips. MakeWav turns a WavShape and a list of samples into file contents, Write stores them
 * under Sounds, and the tests load them by path without the extension. Variants of the shape cover
 * header forms that must decode alike, and broken or unsupported files must give null and a logged
 * error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/res/Resources.h"
#include "support/EngineTest.h"

namespace {
// Appends the value with its lowest byte first, as RIFF numbers are stored. At most 4 bytes make
// sense, since shifting a 32-bit value by 32 or more is undefined. For example, 8000 (0x1F40) in 2
// bytes becomes 40 1F.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The defaults describe plain mono 16-bit PCM at 8000 Hz. Tests name just the fields that differ,
// and designated initializers must follow the order of declaration.
struct WavShape {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  bool extensible = false;
  bool extraChunk = false;  // an odd-sized chunk before the data, padded as RIFF requires
};

// The samples are written as 16 bits each whatever shape.bits says, so the 8-bit and 32-bit cases
// differ in their headers alone.
std::string MakeWav(const WavShape& shape, const std::vector<int16_t>& samples) {
  std::string body = "WAVE";
  body += "fmt ";
  // The extensible form adds 24 bytes to the basic 16: 2 for the extension size, 22 for the
  // extension itself. The fields written below must add up to that.
  const uint32_t fmtSize = shape.extensible ? 40 : 16;
  Put(body, fmtSize, 4);
  Put(body, shape.extensible ? 0xFFFE : shape.format, 2);
  Put(body, shape.channels, 2);
  Put(body, shape.rate, 4);
  // Bytes per second, then bytes per sample frame: 16000 and 2 for the defaults, 32000 and 4 for
  // stereo.
  Put(body, shape.rate * shape.channels * shape.bits / 8, 4);
  Put(body, shape.channels * shape.bits / 8, 2);
  Put(body, shape.bits, 2);
  if (shape.extensible) {
    Put(body, 22, 2);
    Put(body, shape.bits, 2);
    Put(body, 0, 4);
    // In the extensible form the outer format is just a marker, and the real one opens the 16-byte
    // sub-format, which the next line fills up.
    Put(body, shape.format, 2);
    body += std::string(14, '\0');
  }
  if (shape.extraChunk) {
    body += "LIST";
    // The size counts the three content bytes but not the pad byte. A reader that ignores the
    // padding would look for the data chunk one byte too early.
    Put(body, 3, 4);
    body += "abc";
    body += '\0';
  }
  body += "data";
  Put(body, static_cast<uint32_t>(samples.size() * 2), 4);
  for (int16_t s : samples) Put(body, static_cast<uint16_t>(s), 2);
  std::string file = "RIFF";
  // The RIFF size covers all that follows it, starting with "WAVE", so the body has to be complete
  // before this header is written.
  Put(file, static_cast<uint32_t>(body.size()), 4);
  return file + body;
}

class AudioClipTest : public EngineTest {
 protected:
  // Makes the harness itself instead of calling the base set-up, because the extra resource root
  // must be in the options when the harness is constructed. It goes in front of the default roots,
  // which stay available.
  void SetUp() override {
    root = TestPaths::FreshDir("sounds");
    std::filesystem::create_directories(root / "Sounds");
    auto options = DefaultOptions();
    options.resourceRoots.insert(options.resourceRoots.begin(), root);
    harness = std::make_unique<Harness>(options);
  }

  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // test loads them. Binary mode prevents newline translation.
    std::ofstream(root / "Sounds" / name, std::ios::binary) << bytes;
  }

  std::filesystem::path root;
};

TEST_F(AudioClipTest, DecodesSixteenBitPcmInItsForms) {
  struct Case {
    const char* name;
    WavShape shape;
  };
  const Case cases[] = {
      {"Mono", {}},
      {"Stereo", {.channels = 2}},
      {"Extensible", {.extensible = true}},
      {"Padded", {.extraChunk = true}},
  };
  for (const auto& c : cases) {
    const std::vector<int16_t> samples = {0, 16384, -32768, 32767, -16384, 0, 8192, -8192};
    Write(std::string(c.name) + ".wav", MakeWav(c.shape, samples));
    auto clip = Resources::Load<AudioClip>(std::string("Sounds/") + c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->name, c.name);
    EXPECT_EQ(clip->channels(), c.shape.channels) << c.name;
    EXPECT_EQ(clip->frequency(), 8000);
    // samples() counts per channel: the same eight values are 8 samples in mono and 4 in stereo,
    // lasting 0.001 s and 0.0005 s. data() stays interleaved, so the indexes below hold for both.
    EXPECT_EQ(clip->samples(), 8 / c.shape.channels) << c.name;
    EXPECT_FLOAT_EQ(clip->length(), (8.f / c.shape.channels) / 8000) << c.name;
    EXPECT_EQ(clip->data()[1], 16384);
    EXPECT_EQ(clip->data()[2], -32768);
  }
}

TEST_F(AudioClipTest, TheSamePathGivesTheSameClip) {
  Write("Tick.wav", MakeWav({}, std::vector<int16_t>(80, 0)));
  auto first = Resources::Load<AudioClip>("Sounds/Tick");
  // Compares pointers, so the second load must hand out the very same object and not an equal
  // copy.
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Tick"), first);
}

TEST_F(AudioClipTest, UnreadableClipsAreReportedAndGiveNothing) {
  struct Case {
    const char* file;
    std::string bytes;
    const char* error;
  };
  std::string truncated = MakeWav({}, std::vector<int16_t>(100, 1));
  // The data chunk still announces 200 bytes while 150 remain.
  truncated.resize(truncated.size() - 50);
  const Case cases[] = {
      {"Eight.wav", MakeWav({.bits = 8}, std::vector<int16_t>(10, 0)), "only 16-bit PCM"},
      {"Float.wav", MakeWav({.format = 3, .bits = 32}, std::vector<int16_t>(10, 0)),
       "only 16-bit PCM"},
      {"Cut.wav", truncated, "runs past the end"},
      {"Noise.wav", "not a sound at all", "not a RIFF/WAVE file"},
      {"Music.ogg", "OggS....", "Ogg Vorbis"},
  };
  for (const auto& c : cases) {
    Write(c.file, c.bytes);
    const std::string file = c.file;
    // The name is cut at its first dot, because resource paths carry no extension.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/" + file.substr(0, file.find('.'))), nullptr);
    EXPECT_TRUE(harness->LoggedError(c.error)) << c.file;
  }
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Nowhere"), nullptr);
  EXPECT_TRUE(harness->LoggedError("AudioClip not found: Sounds/Nowhere"));
}

TEST_F(AudioClipTest, LoadsTheGeneratedGameSounds) {
  // Not written by this test, so it has to come from one of the default roots.
  auto clip = Resources::Load<AudioClip>("Sounds/Button_1");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_GT(clip->length(), 0.01f);
  EXPECT_LT(clip->length(), 5.f);
}
}  // namespace
