// Every loader of outside input (text tables, level files, level-pack manifests, the settings
// asset, the configuration) fed broken variants of a real file: none may crash or hang, and what
// a loader accepts must hold up to what the game relies on. `./quillane test` runs a brief pass
// with a fixed seed; `./quillane fuzz N` runs N inputs per loader from a fresh seed. A failing
// input is kept in a file that the failure names; the seed and input number reproduce it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "engine/core/Configuration.h"
#include "engine/harness/Harness.h"
#include "engine/res/JsonText.h"
#include "engine/res/Resources.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/gameplay/file/LevelPackManifest.h"
#include "game/gameplay/file/LevelValidator.h"
#include "game/localisation/LocaleService.h"
#include "game/localisation/TableTextFormat.h"
#include "game/scenes/LevelTemplate.h"
#include "support/Mutator.h"
#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;
using Core::Services::LocaleService;

constexpr int kBriefIterations = 120;
constexpr std::uint64_t kBriefSeed = 20261226;
// Far longer than any input takes: past it the loader hangs.
constexpr unsigned kHangSeconds = 60;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Where a hang is reported from: set before each input, read by the alarm's handler.
char hangMessage[1024];

void OnHang(int) {
  const ssize_t ignored = ::write(STDERR_FILENO, hangMessage, std::strlen(hangMessage));
  (void)ignored;
  _exit(3);
}

int Depth(const nlohmann::json& value) {
  int deepest = 0;
  if (value.is_object() || value.is_array()) {
    for (const auto& child : value) deepest = std::max(deepest, Depth(child));
    return deepest + 1;
  }
  return 0;
}

class LoaderFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* n = std::getenv("QUILLANE_FUZZ_ITERATIONS")) iterations = std::atoi(n);
    if (const char* s = std::getenv("QUILLANE_FUZZ_SEED")) {
      seed = std::string(s) == "random" ? std::random_device()() : std::strtoull(s, nullptr, 10);
    }
    scratch = TestPaths::FreshDir("fuzz");
    root = scratch / "resources";
    fs::create_directories(root / "Localization");
    fs::create_directories(root / "Settings");
    Harness::Options options;
    options.dataFolder = scratch / "data";
    options.resourceRoots = {root, TestPaths::Assets() / "Resources",
                             TestPaths::Generated() / "Resources"};
    harness = std::make_unique<Harness>(options);
    std::signal(SIGALRM, &OnHang);
  }
  void TearDown() override {
    ::alarm(0);
    harness.reset();
  }

  // Feeds `iterations` variants of the real input to check, one at a time. The input under test
  // is in a file while check runs, so a crash or a hang leaves it behind.
  void Fuzz(const std::string& loader, const std::string& original,
            const std::function<void(const std::string& input)>& check) {
    const std::uint64_t loaderSeed = seed ^ std::hash<std::string>()(loader);
    Mutator mutator(loaderSeed);
    const fs::path current = scratch / (loader + "-input");
    std::cout << loader << ": " << iterations << " inputs from seed " << seed << "\n";
    for (int n = 0; n < iterations; ++n) {
      const std::string input = mutator.Mutate(original);
      WriteAll(current, input);
      std::snprintf(hangMessage, sizeof hangMessage,
                    "%s: input %d of seed %llu hangs; it is kept in %s\n", loader.c_str(), n,
                    static_cast<unsigned long long>(seed), current.c_str());
      ::alarm(kHangSeconds);
      check(input);
      ::alarm(0);
      if (HasFailure()) {
        const fs::path kept = scratch / (loader + "-failing-" + std::to_string(n));
        fs::copy_file(current, kept, fs::copy_options::overwrite_existing);
        FAIL() << loader << ": input " << n << " of seed " << seed << " fails; kept in " << kept;
      }
    }
  }

  int iterations = kBriefIterations;
  std::uint64_t seed = kBriefSeed;
  fs::path scratch;
  fs::path root;
  std::unique_ptr<Harness> harness;
};

// Every element with a text id and a text is what the table gives for that id; a file that is
// no array of them is not taken as the language at all. Every text formats through the one path
// that never throws.
TEST_F(LoaderFuzzTest, TextTables) {
  const std::string original =
      ReadAll(TestPaths::Assets() / "Resources" / "Localization" / "text_DE.json");
  Fuzz("text-table", original, [&](const std::string& input) {
    WriteAll(root / "Localization" / "text_DE.json", input);
    LocaleService& locale = LocaleService::Instance();
    const auto language = locale.SetLanguage("German");
    nlohmann::json table;
    const bool isTable = JsonText::Parse(input, table) && table.is_array();
    EXPECT_EQ(language.first, isTable ? "German" : "English");
    if (!isTable) return;
    std::map<std::string, std::string> expected;
    for (const auto& row : table) {
      if (!row.is_object() || !row.contains("id") || !row["id"].is_string()) continue;
      if (row.contains("text") && !row["text"].is_string()) continue;
      const std::string text = row.value("text", std::string(" "));
      expected[row["id"].get<std::string>()] = text;
    }
    for (const auto& [id, text] : expected) {
      const std::string shown = locale.GetString(id);
      if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        EXPECT_EQ(shown, text) << id;
      }
      EXPECT_NO_THROW(Core::Services::FormatTableText(shown, {42, "x"}, id, "fuzz"));
    }
  });
}

// A level the loader takes is one the game can play: every region inside the picture, counted
// in 64 bits, big enough to hit, in pairs of matching indices. The game's template loader takes
// exactly the levels that pass the validator.
TEST_F(LoaderFuzzTest, LevelFiles) {
  const fs::path generated = TestPaths::Generated() / "Resources" / "Levels";
  const fs::path levels = scratch / "levels";
  fs::create_directories(levels);
  fs::copy(generated / "Level 0002", levels / "Level 0002", fs::copy_options::recursive);
  const fs::path file = levels / "Level 0002.json";
  const std::string original = ReadAll(generated / "Level 0002.json");
  Fuzz("level", original, [&](const std::string& input) {
    WriteAll(file, input);
    const levelfile::LevelFileLoad load = levelfile::LevelFile::Parse(input);
    const bool built = LevelTemplate::Load(file, 2).has_value();
    if (!load.level) {
      EXPECT_FALSE(built);
      EXPECT_FALSE(load.error.empty());
      return;
    }
    const levelfile::LevelFile& level = *load.level;
    const bool valid = levelfile::ValidateLevel(level, 2, levels / "Level 0002").empty();
    EXPECT_EQ(built, valid);
    if (!valid) return;
    EXPECT_EQ(level.upTriggers.size(), level.downTriggers.size());
    EXPECT_GE(level.PairCount(), levelfile::kMinPairs);
    EXPECT_LE(level.PairCount(), levelfile::kMaxPairs);
    for (const auto* side : {&level.upTriggers, &level.downTriggers}) {
      for (size_t i = 0; i < side->size(); ++i) {
        const levelfile::PixelRect& r = (*side)[i].rect;
        EXPECT_EQ((*side)[i].index, static_cast<int>(i));
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && std::int64_t{r.x} + r.width <= level.width &&
                    std::int64_t{r.y} + r.height <= level.height)
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
        EXPECT_GE(std::min(r.width, r.height), levelfile::kMinRegionSize);
      }
    }
  });
}

// Every level a manifest names keeps a key and an id of the same level and files inside its
// pack; one that passes its check is exactly the published level.
TEST_F(LoaderFuzzTest, Manifests) {
  const fs::path pack = scratch / "packs" / "pack_0";
  fs::create_directories(pack.parent_path());
  fs::copy(TestPaths::Generated() / "packs" / "pack_0", pack, fs::copy_options::recursive);
  const std::string original = ReadAll(pack / "manifest.json");
  const auto published = levelfile::LevelPackManifest::Parse(original, "published").manifest;
  Fuzz("manifest", original, [&](const std::string& input) {
    WriteAll(pack / "manifest.json", input);
    const auto read = levelfile::LevelPackManifest::Load(pack);
    for (const levelfile::PackLevel& level : read.manifest.levels) {
      EXPECT_EQ(levelfile::LevelKey(level.id), level.key);
      for (const auto& f : level.files) {
        const std::string normal = fs::path(f.path).lexically_normal().generic_string();
        EXPECT_FALSE(fs::path(f.path).is_absolute() || normal.rfind("..", 0) == 0) << f.path;
      }
      if (!levelfile::VerifyPackLevel(pack, level).empty()) continue;
      const levelfile::PackLevel* real = published.Find(level.key);
      ASSERT_NE(real, nullptr) << level.key;
      EXPECT_EQ(level.id, real->id);
    }
  });
}

// A settings asset the loader takes keeps every value that sizes a loop, a row of icons or a
// wait within a sane range.
TEST_F(LoaderFuzzTest, Settings) {
  const std::string original =
      ReadAll(TestPaths::Assets() / "Resources" / "Settings" / "GameSettings.json");
  Fuzz("settings", original, [&](const std::string& input) {
    WriteAll(root / "Settings" / "GameSettings.json", input);
    const auto settings = Resources::Load<GameSettings>(GameSettings::SETTINGS_ASSET_PATH);
    nlohmann::json parsed;
    EXPECT_EQ(settings != nullptr, JsonText::Parse(input, parsed));
    if (!settings) return;
    const auto& game = settings->gameParametres;
    EXPECT_TRUE(game.lifeCount >= 1 && game.lifeCount <= 10) << game.lifeCount;
    EXPECT_TRUE(game.startsAfterLvl >= 0 && game.startsAfterLvl <= 100);
    const auto& server = settings->serverParametres;
    EXPECT_TRUE(server.levelsInPackCount >= 1 && server.levelsInPackCount <= 100);
    EXPECT_TRUE(server.startLoadingAfterLvl >= 0 && server.startLoadingAfterLvl <= 100000);
    const auto& windows = settings->windowsParametres;
    for (float delay : {windows.completeWindowDelay, windows.hardLvlCompleteWindowDelay,
                        windows.levelDestroyDelay, windows.starMovementTime}) {
      EXPECT_TRUE(delay >= 0 && delay <= 30) << delay;
    }
    EXPECT_GT(windows.starMovementTime, 0);
    EXPECT_GT(settings->hintButtonAnimationParametres.animationInterval, 0);
  });
}

// A configuration the loader takes is an object no deeper than a configuration needs, and every
// lookup answers.
TEST_F(LoaderFuzzTest, Configuration) {
  const nlohmann::json kept = Configuration::Values();
  const std::string original = R"({
    "dataFolder": "/tmp/quillane-fuzz",
    "content": {"catalogueUrl": "http://127.0.0.1:9/catalogue.json",
                "probeUrl": "http://127.0.0.1:9/"},
    "probes": ["http://127.0.0.1:9/a", "http://127.0.0.1:9/b"],
    "device": {"language": "German", "culture": "de-DE", "id": "0123456789abcdef0123456789abcdef",
               "model": "Desktop"}
  })";
  const fs::path file = scratch / "quillane.json";
  Fuzz("configuration", original, [&](const std::string& input) {
    WriteAll(file, input);
    Configuration::Clear();
    Configuration::Load(file, true);
    EXPECT_TRUE(Configuration::Values().is_object());
    EXPECT_LE(Depth(Configuration::Values()), Configuration::kMaxNesting);
    Configuration::GetString("device.language");
    Configuration::GetInt("device.culture");
    Configuration::GetBool("content.probeUrl");
    Configuration::Find("probes.0");
  });
  Configuration::Clear();
  Configuration::Set(kept);
}
}  // namespace
