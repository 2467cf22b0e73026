/*
 * Tests the level generator from single drawings up to the packs the build produces. Levels are
 * built from a LevelSpec into fresh folders, then read back with the same loader and validator the
 * game code provides, so the files are judged and not the builder's own data. ExpectFairLevel
 * checks that the differences of a level can be found, and ExpectManifestMatches checks a pack's
 * manifest against the files beside it. The last test applies the latter to the generated content,
 * with the order of levels taken from levels.json.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/gameplay/file/DifferenceVisibility.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/gameplay/file/LevelValidator.h"
#include "support/TestPaths.h"
#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/LevelSources.h"
#include "tools/levelgen/ObjectCatalogue.h"
#include "tools/levelgen/PackManifest.h"
#include "tools/levelgen/Renderer.h"
#include "tools/levelgen/SceneComposer.h"
#include "tools/levelgen/Theme.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using levelfile::LevelFile;

// Binary mode keeps picture bytes exact. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file under `folder` by its path relative to it.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  // Relative paths as keys let two folders be compared with a single == on the maps, which covers
  // both names and contents.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = ReadAll(entry.path());
  }
  return files;
}

struct Png {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;

  // A failed load still leaves a surface object with an error status, so Ok() must be asserted
  // before View() is used.
  explicit Png(const fs::path& file)
      : surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy) {}
  bool Ok() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
  levelfile::PixelView View() const {
    // Cairo gives the stride in bytes while the view takes it in pixels of four bytes: a stride of
    // 400 becomes 100. The view is given a pointer into the surface, so the Png is kept alive
    // while the view is in use.
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
            cairo_image_surface_get_width(surface.get()),
            cairo_image_surface_get_height(surface.get()),
            cairo_image_surface_get_stride(surface.get()) / 4};
  }
};

// The player's view of a built level: each pair differs on exactly one copy, visibly, in a patch
// of its own.
void ExpectFairLevel(const LevelSpec& spec, const fs::path& folder) {
  const fs::path json = folder / (levelfile::LevelKey(spec.id) + ".json");
  const levelfile::LevelFileLoad load = LevelFile::Load(json);
  // A fatal assertion leaves this helper but not the test that called it, so a caller's loop goes
  // on to its next level.
  ASSERT_TRUE(load.level) << load.error;
  const LevelFile& level = *load.level;
  const fs::path assets = levelfile::AssetFolder(json);
  for (const std::string& problem : levelfile::ValidateLevel(level, spec.id, assets))
    ADD_FAILURE() << problem;
  // The count is asserted before the loop, which takes it as the limit for indexing both trigger
  // lists.
  ASSERT_EQ(level.PairCount(), spec.differences);
  const Png picture(assets / level.picture);
  ASSERT_TRUE(picture.Ok());
  int upper = 0;
  for (int i = 0; i < level.PairCount(); ++i) {
    const auto& up = level.upTriggers[static_cast<std::size_t>(i)];
    const auto& down = level.downTriggers[static_cast<std::size_t>(i)];
    EXPECT_EQ(up.rect, down.rect) << "pair " << i;
    // Comparing the two flags for inequality demands exactly one patch. It fails when both copies
    // have one and also when neither does, and it makes the choice of patch below valid.
    ASSERT_NE(up.patch.has_value(), down.patch.has_value())
        << "pair " << i << " must differ on one copy";
    upper += up.patch ? 1 : 0;
    const levelfile::Patch& patch = up.patch ? *up.patch : *down.patch;
    const Png image(assets / patch.file);
    ASSERT_TRUE(image.Ok()) << patch.file;
    const auto& r = patch.rect;
    // The patch holds the altered pixels for its rectangle, so it is compared with the same
    // rectangle cut out of the shared picture. The result is the number of pixels a player could
    // notice.
    const int changed = levelfile::CountVisiblyChanged(
        picture.View().Crop(r.x, r.y, r.width, r.height), image.View());
    EXPECT_GE(changed, RequiredVisiblePixels(spec.easy)) << "pair " << i;
    if (spec.easy) {
      // The shorter side decides, so a long thin strip does not pass as large.
      EXPECT_GE(std::min(r.width, r.height), 100) << "pair " << i << " is not a large difference";
    }
  }
  // Both copies hold differences to find.
  EXPECT_GT(upper, 0);
  // Together with the line above, this asks for at least one difference on each copy: with 10
  // pairs, 1 to 9 of them may be on the upper one.
  EXPECT_LT(upper, level.PairCount());
}

TEST(LevelGenTest, SameSeedGivesByteIdenticalFiles) {
  // Two different themes and difference counts are tried, so the result does not hang on one kind
  // of scene.
  for (const LevelSpec& spec :
       {LevelSpec{3, "space", 4242, 10}, LevelSpec{15, "kitchen", 99, 15}}) {
    const fs::path first = TestPaths::FreshDir("levelgen-first");
    const fs::path second = TestPaths::FreshDir("levelgen-second");
    ASSERT_EQ(BuildLevel(spec, first).error, "");
    ASSERT_EQ(BuildLevel(spec, second).error, "");
    const auto a = Contents(first), b = Contents(second);
    // A level with 10 differences must consist of 12 files, and one with 15 of 17.
    EXPECT_EQ(a.size(), static_cast<std::size_t>(spec.differences) + 2)
        << "json, picture and one patch per pair";
    // Only the theme is printed on failure, since the maps hold whole pictures.
    EXPECT_TRUE(a == b) << spec.theme;
  }
}

TEST(LevelGenTest, AnotherSeedGivesAnotherPicture) {
  const fs::path first = TestPaths::FreshDir("levelgen-seed-a");
  const fs::path second = TestPaths::FreshDir("levelgen-seed-b");
  // The two specs differ in the seed alone, so a different picture can come only from it.
  ASSERT_EQ(BuildLevel({2, "farm", 1, 10}, first).error, "");
  ASSERT_EQ(BuildLevel({2, "farm", 2, 10}, second).error, "");
  EXPECT_NE(ReadAll(first / "Level 0002" / "picture.png"),
            ReadAll(second / "Level 0002" / "picture.png"));
}

TEST(LevelGenTest, EveryThemeBuildsFairLevels) {
  ASSERT_GE(Themes().size(), 10u);
  int seed = 17;
  for (const Theme& theme : Themes()) {
    for (int differences : {10, 15}) {
      // The seed rises with every level built, giving the first theme 17 and 18 and the second 19
      // and 20. Inserting a theme therefore shifts the seeds of those after it, and their levels
      // change.
      const LevelSpec spec{40, theme.name, static_cast<std::uint64_t>(seed++), differences};
      const fs::path folder = TestPaths::FreshDir("levelgen-" + theme.name);
      const LevelReport report = BuildLevel(spec, folder);
      ASSERT_EQ(report.error, "") << theme.name << " " << differences;
      // The object count is checked here from the report, because ExpectFairLevel sees only the
      // finished files.
      EXPECT_GE(report.objects, kMinObjects) << theme.name;
      EXPECT_LE(report.objects, kMaxObjects) << theme.name;
      ExpectFairLevel(spec, folder);
    }
  }
}

TEST(LevelGenTest, TutorialLevelHasFewLargeDifferences) {
  // Several seeds are tried because one lucky layout would not show that large differences always
  // find room.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    // The final true marks the level as easy, which switches on the size check in ExpectFairLevel
    // and selects the visibility limit for easy levels.
    const LevelSpec spec{1, "garden", seed, 7, true};
    const fs::path folder = TestPaths::FreshDir("levelgen-easy");
    const LevelReport report = BuildLevel(spec, folder);
    ASSERT_EQ(report.error, "");
    EXPECT_GE(report.objects, kMinObjects);
    ExpectFairLevel(spec, folder);
  }
}

TEST(LevelGenTest, DifferencesUseManyKindsOfEdit) {
  const LevelReport report =
      BuildLevel({12, "winter", 5, 15}, TestPaths::FreshDir("levelgen-edits"));
  ASSERT_EQ(report.error, "");
  // The set drops repeats, so the 15 differences must use at least 6 distinct kinds of edit.
  const std::set<Edit> kinds(report.edits.begin(), report.edits.end());
  EXPECT_GE(kinds.size(), 6u);
}

TEST(LevelGenTest, UnknownThemeIsAnError) {
  const LevelReport report =
      BuildLevel({5, "moonbase", 1, 10}, TestPaths::FreshDir("levelgen-theme"));
  EXPECT_NE(report.error.find("unknown theme \"moonbase\""), std::string::npos);
}

// Every kind draws something, and stays near the box the composer keeps free for it.
TEST(LevelGenTest, EveryObjectKindDrawsInsideItsBox) {
  const ObjectCatalogue& catalogue = ObjectCatalogue::Instance();
  for (int kind = 0; kind < catalogue.Size(); ++kind) {
    const ObjectKind& info = catalogue.Kind(kind);
    for (int variant = 0; variant < info.variants; ++variant) {
      // A single object is placed well away from the origin, so ink that strays left or above
      // still has positive coordinates to be measured at.
      SceneObject object;
      object.kind = kind;
      object.x = 540;
      object.y = 600;
      object.size = 200;
      // Every variant is drawn, but with the first colour and first accent only, as the test is
      // about shape and extent.
      object.look = {Colour::Hex(info.colours.front()), Colour::Hex(info.accents.front()), variant};
      const InkBox ink = MeasureInk(object);
      ASSERT_FALSE(ink.empty) << info.name;
      // The allowance is a fifth of the box plus 10. At size 200 that is 200 * 0.2 + 10 = 50
      // vertically, and as y is the bottom of the box, ink may reach down to 650.
      const double slackX = object.Width() * 0.2 + 10, slackY = object.size * 0.2 + 10;
      EXPECT_GE(ink.left, object.Left() - slackX) << info.name;
      EXPECT_LE(ink.right, object.Right() + slackX) << info.name;
      EXPECT_GE(ink.top, object.Top() - slackY) << info.name;
      EXPECT_LE(ink.bottom, object.y + slackY) << info.name;
      // The box around the ink must have more than 15 percent of the object's area, so a stray dot
      // does not count as a drawing.
      EXPECT_GT((ink.right - ink.left) * (ink.bottom - ink.top),
                object.Width() * object.size * 0.15)
          << info.name;
    }
  }
}

TEST(LevelGenTest, Sha256OfAFileMatchesTheKnownDigest) {
  const fs::path file = TestPaths::FreshDir("sha") / "abc.txt";
  std::ofstream(file, std::ios::binary) << "abc";
  // This is the published SHA-256 test value for the three bytes "abc", so the file must be
  // written without a line break.
  EXPECT_EQ(Sha256OfFile(file), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A file that cannot be read gives an empty optional, not the digest of empty data.
  EXPECT_FALSE(Sha256OfFile(file.parent_path() / "missing.txt"));
}

// The pack manifest is what a download is checked against, so it must match the files exactly.
void ExpectManifestMatches(const fs::path& folder, const std::string& name, int firstPosition,
                           const std::vector<int>& ids) {
  const nlohmann::json manifest = nlohmann::json::parse(ReadAll(folder / "manifest.json"));
  EXPECT_EQ(manifest["name"], name);
  // Asserted before the loop, which indexes the manifest by the position in ids.
  ASSERT_EQ(manifest["levels"].size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const nlohmann::json& level = manifest["levels"][i];
    EXPECT_EQ(level["key"], levelfile::LevelKey(ids[i]));
    EXPECT_EQ(level["id"], ids[i]);
    // Positions run on without gaps in the order of ids, so they need not equal the level ids.
    EXPECT_EQ(level["position"], firstPosition + static_cast<int>(i));
    std::set<std::string> listed;
    std::uintmax_t total = 0;
    for (const nlohmann::json& file : level["files"]) {
      const fs::path path = folder / file["path"].get<std::string>();
      EXPECT_EQ(file["size"], fs::file_size(path)) << path;
      // An unreadable file becomes an empty string here and fails the comparison, where
      // dereferencing the optional would not be allowed.
      EXPECT_EQ(file["sha256"], Sha256OfFile(path).value_or("")) << path;
      total += fs::file_size(path);
      listed.insert(file["path"].get<std::string>());
    }
    // The size of a level is the sum of its listed files, measured on disk and not added up from
    // the manifest's own numbers.
    EXPECT_EQ(level["size"], total);
    const std::string key = levelfile::LevelKey(ids[i]);
    // The files that should be listed are gathered from disk: the level's JSON and whatever lies
    // directly in its folder. Comparing whole sets catches a file left out of the manifest.
    std::set<std::string> present = {key + ".json"};
    for (const auto& entry : fs::directory_iterator(folder / key))
      present.insert(key + "/" + entry.path().filename().string());
    EXPECT_EQ(listed, present) << key;
  }
}

TEST(LevelGenTest, PackManifestListsEveryFileWithSizeAndDigest) {
  const fs::path folder = TestPaths::FreshDir("pack");
  for (int id : {23, 22})
    ASSERT_EQ(BuildLevel({id, "beach", static_cast<std::uint64_t>(id), 10}, folder).error, "");
  // The ids are deliberately not ascending: level 23 is to stand at position 22 and level 22 at
  // position 23, so a manifest sorted by id would fail.
  ASSERT_EQ(WritePackManifest(folder, {"pack_0", 22, {23, 22}}), "");
  ExpectManifestMatches(folder, "pack_0", 22, {23, 22});
}

TEST(LevelGenTest, LevelSourcesDescribeTheSixtyLevels) {
  const LevelSourcesLoad load = LoadLevelSources(TestPaths::Assets() / "levels" / "levels.json");
  ASSERT_TRUE(load.sources) << load.error;
  const LevelSources& sources = *load.sources;
  ASSERT_EQ(sources.levels.size(), 60u);
  // Position n is entry n - 1. Some neighbours are swapped, so position 4 holds level 5 and
  // position 5 holds level 4; code that takes the id for the position goes wrong there.
  const std::vector<int> order = {1,  2,  3,  5,  4,  6,  7,  9,  8,  10, 11, 12, 14, 13, 15,
                                  16, 18, 17, 19, 20, 21, 23, 22, 24, 25, 27, 26, 28, 29, 30,
                                  31, 33, 32, 34, 35, 36, 38, 37, 39, 40, 41, 42, 44, 43, 45,
                                  47, 46, 48, 49, 50, 51, 53, 52, 54, 55, 57, 56, 58, 59, 60};
  EXPECT_EQ(sources.order, order);
  EXPECT_EQ(sources.builtInLevels, 20);
  EXPECT_EQ(sources.levelsInPack, 10);
  // These are level ids and not positions. Levels in neither set have 10 differences, apart from
  // level 1, which is tested separately as the easy one.
  const std::set<int> twelve = {10, 16, 25, 31, 40, 46, 55}, fifteen = {15, 30, 45, 60};
  std::set<std::string> themes;
  for (const LevelSpec& spec : sources.levels) {
    themes.insert(spec.theme);
    if (spec.id == 1) {
      EXPECT_TRUE(spec.easy);
      EXPECT_TRUE(spec.differences == 6 || spec.differences == 7);
    } else {
      EXPECT_FALSE(spec.easy) << spec.id;
      EXPECT_EQ(spec.differences, fifteen.count(spec.id)  ? 15
                                  : twelve.count(spec.id) ? 12
                                                          : 10)
          << spec.id;
    }
  }
  EXPECT_GE(themes.size(), 10u);
}

TEST(LevelGenTest, BrokenLevelSourcesAreRejected) {
  // A small valid document with two levels, which the cases below spoil one field at a time. It
  // has to stay valid, or the cases would fail for a reason other than their own.
  const nlohmann::json good = {
      {"builtInLevels", 1},
      {"levelsInPack", 1},
      {"order", {1, 2}},
      {"levels",
       {{{"id", 1}, {"theme", "garden"}, {"seed", 1}, {"differences", 7}, {"easy", true}},
        {{"id", 2}, {"theme", "farm"}, {"seed", 2}, {"differences", 10}}}}};
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> breakIt;
    const char* error;
  };
  // The case without an edit shows that the base document loads, so the other refusals can be put
  // down to their edits.
  const std::vector<Case> cases = {
      {"sound", [](auto&) {}, ""},
      {"unknown theme", [](auto& j) { j["levels"][1]["theme"] = "moonbase"; },
       "unknown theme \"moonbase\""},
      {"level twice", [](auto& j) { j["levels"][1]["id"] = 1; }, "level 1 is listed twice"},
      {"too few differences", [](auto& j) { j["levels"][1]["differences"] = 5; },
       "asks for 5 differences"},
      {"order without recipe", [](auto& j) { j["order"][1] = 3; },
       "names level 3, which has no recipe"},
      {"level left out of the order", [](auto& j) { j["order"].erase(1); },
       "missing from the order"},
      {"missing seed", [](auto& j) { j["levels"][0].erase("seed"); }, "seed"},
  };
  for (const Case& c : cases) {
    // Working on a copy keeps the edits of earlier cases out of this one.
    nlohmann::json json = good;
    c.breakIt(json);
    const fs::path file = TestPaths::FreshDir("sources") / "levels.json";
    std::ofstream(file) << json.dump();
    const LevelSourcesLoad load = LoadLevelSources(file);
    // Sources must be present exactly when the case names no error, so a loader that reports a
    // problem and still returns levels fails.
    EXPECT_EQ(load.sources.has_value(), std::string(c.error).empty()) << c.name;
    EXPECT_NE(load.error.find(c.error), std::string::npos) << c.name << ": " << load.error;
  }
}

// The build's own output: built-in levels for the first positions, then packs of ten positions,
// and the built-in levels once more as downloadable content for random replays.
TEST(LevelGenTest, GeneratedContentFollowsTheLevelOrder) {
  const LevelSourcesLoad load = LoadLevelSources(TestPaths::Assets() / "levels" / "levels.json");
  ASSERT_TRUE(load.sources) << load.error;
  const LevelSources& sources = *load.sources;
  const fs::path generated = TestPaths::Generated();
  // Positions count from 1 and the vector from 0. For example idsAt(4, 2) reads entries 3 and 4
  // and returns levels 5 and 4.
  auto idsAt = [&](int first, int count) {
    std::vector<int> ids;
    for (int position = first; position < first + count; ++position) {
      ids.push_back(sources.order[static_cast<std::size_t>(position - 1)]);
    }
    return ids;
  };
  const std::vector<int> builtIn = idsAt(1, sources.builtInLevels);
  for (int id : builtIn) {
    const std::string key = levelfile::LevelKey(id);
    const fs::path json = generated / "Resources" / "Levels" / (key + ".json");
    EXPECT_TRUE(fs::exists(json)) << key;
    // The downloadable copy must match the built-in one byte for byte, so a replay shows the same
    // level whichever copy it is read from.
    EXPECT_EQ(ReadAll(json), ReadAll(generated / "packs" / "builtin" / (key + ".json"))) << key;
  }
  ExpectManifestMatches(generated / "packs" / "builtin", "builtin", 1, builtIn);
  // Adding levelsInPack - 1 rounds the division up, so a last pack that is not full still counts:
  // (60 - 20 + 9) / 10 = 4, and one further level would make it 5.
  const int packs =
      (static_cast<int>(sources.order.size()) - sources.builtInLevels + sources.levelsInPack - 1) /
      sources.levelsInPack;
  EXPECT_EQ(packs, 4);
  for (int pack = 0; pack < packs; ++pack) {
    // Pack 0 starts at 20 + 0 + 1 = 21 and pack 3 at 51. A full pack of ids is read from there, so
    // the levels after the built-in ones must fill the packs exactly, as positions 51 to 60 do.
    const int first = sources.builtInLevels + pack * sources.levelsInPack + 1;
    const std::string name = "pack_" + std::to_string(pack);
    ExpectManifestMatches(generated / "packs" / name, name, first,
                          idsAt(first, sources.levelsInPack));
  }
}

}  // namespace
}  // namespace levelgen
