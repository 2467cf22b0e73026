/*
 * Tests how a level is read from JSON and whether the level obeys the rules of play. GridLevel
 * builds a sound level in memory. The parse tests turn it into JSON, damage one field and compare
 * the error, while the validator tests also write its pictures with WriteFiles, damage the level
 * or its files and look for the reported problem. Each table case starts from a new level, so one
 * defect does not leak into the next. The last test puts the levels the build generated through
 * the same loading and validation.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "game/gameplay/file/LevelFile.h"
#include "game/gameplay/file/LevelValidator.h"
#include "support/PngHeader.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using levelfile::LevelFile;
using levelfile::PixelRect;
using levelfile::Trigger;

// A level of `pairs` pairs laid out on a grid, patches alternating between the copies.
LevelFile GridLevel(int pairs) {
  LevelFile level;
  level.picture = "picture.png";
  for (int i = 0; i < pairs; ++i) {
    // Columns are 170 apart and rows 260, with rects of 150, so neighbours keep a gap of 20 across
    // and 110 down. Pair 7 is in column 1 of row 1 and lands at 190,280. Even 16 pairs fit a
    // 1080x810 picture: column 5 ends at 870 + 150 = 1020 and row 2 at 540 + 150 = 690. Expected
    // messages below contain these numbers, so a change to the grid changes them too.
    const PixelRect rect{20 + (i % 6) * 170, 20 + (i / 6) * 260, 150, 150};
    Trigger upper{i, rect, std::nullopt, levelfile::PixelPoint{rect.x + 70, rect.y + 80}, {}};
    // The copy is taken before a patch is set, so both sides share index, rect and center but just
    // one gets the patch: the upper for even i, the lower for odd. Cases that edit a patch rely on
    // this when they pick upTriggers[0] or downTriggers[1].
    Trigger lower = upper;
    (i % 2 == 0 ? upper : lower).patch =
        levelfile::Patch{"patch_" + std::to_string(i) + ".png", rect};
    level.upTriggers.push_back(upper);
    level.downTriggers.push_back(lower);
  }
  return level;
}

// Takes the picture sizes from the level itself, so level and files agree until a case changes one
// of them.
void WriteFiles(const LevelFile& level, const fs::path& folder) {
  fs::create_directories(folder);
  PngHeader::Write(folder / level.picture, level.width, level.height);
  for (const auto* side : {&level.upTriggers, &level.downTriggers}) {
    for (const Trigger& trigger : *side) {
      // One trigger of each pair has no patch, and reading through an empty optional is undefined.
      if (trigger.patch)
        PngHeader::Write(folder / trigger.patch->file, trigger.patch->rect.width,
                         trigger.patch->rect.height);
    }
  }
}

// Each problem ends in a newline, so the result is empty only when the list is, which is what the
// tests of sound levels compare with.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  return all;
}

TEST(LevelFileTest, WrittenLevelReadsBackEqual) {
  LevelFile level = GridLevel(7);
  level.levelTime = 90;
  level.errorTime = 5;
  // Four different values reveal sides that were swapped on the way; equal ones would hide it.
  level.downTriggers[3].padding = {1, 2, 3, 4};
  // An absent center has to come back absent, not as a point at 0,0.
  level.upTriggers[4].center.reset();
  const levelfile::LevelFileLoad load = LevelFile::Parse(level.ToJson());
  ASSERT_TRUE(load.level) << load.error;
  EXPECT_EQ(*load.level, level);
}

TEST(LevelFileTest, UnknownFieldsAreIgnoredSoNewerPacksStillLoad) {
  nlohmann::json json = nlohmann::json::parse(GridLevel(6).ToJson());
  // One extra field goes in at the root and one inside a trigger. Equality with an untouched grid
  // then shows that neither leaves a trace.
  json["theme"] = "garden";
  json["upTriggers"][0]["glow"] = true;
  const levelfile::LevelFileLoad load = LevelFile::Parse(json.dump());
  ASSERT_TRUE(load.level) << load.error;
  EXPECT_EQ(*load.level, GridLevel(6));
}

struct ParseCase {
  const char* name;
  std::function<void(nlohmann::json&)> breakIt;
  // The whole message, compared exactly: the path from the root, with [i] for a list position and
  // a dot before a member, then a colon and the reason. The root itself is called level.
  const char* error;
};

TEST(LevelFileTest, MalformedLevelsGiveAnErrorNamingTheField) {
  // A value of the wrong kind is refused, not converted: "1080" is no width and 1.5 is no time.
  // 10000000000 is a proper integer but lies past the int maximum of 2147483647, so it gets a
  // message of its own.
  const std::vector<ParseCase> cases = {
      {"root not an object", [](auto& j) { j = nlohmann::json::array(); },
       "level: expected an object"},
      {"missing picture", [](auto& j) { j.erase("picture"); }, "picture: missing"},
      {"picture not text", [](auto& j) { j["picture"] = 3; }, "picture: expected a string"},
      {"missing picture size", [](auto& j) { j.erase("pictureSize"); }, "pictureSize: missing"},
      {"width as text", [](auto& j) { j["pictureSize"]["width"] = "1080"; },
       "pictureSize.width: expected an integer"},
      {"fractional time", [](auto& j) { j["levelTime"] = 1.5; }, "levelTime: expected an integer"},
      {"missing error time", [](auto& j) { j.erase("errorTime"); }, "errorTime: missing"},
      {"huge number", [](auto& j) { j["levelTime"] = 10000000000LL; },
       "levelTime: integer out of range"},
      {"triggers not a list", [](auto& j) { j["upTriggers"] = 4; },
       "upTriggers: expected an array"},
      {"missing lower triggers", [](auto& j) { j.erase("downTriggers"); }, "downTriggers: missing"},
      {"trigger not an object", [](auto& j) { j["upTriggers"][2] = 7; },
       "upTriggers[2]: expected an object"},
      {"missing index", [](auto& j) { j["upTriggers"][1].erase("index"); },
       "upTriggers[1].index: missing"},
      {"missing rect", [](auto& j) { j["upTriggers"][0].erase("rect"); },
       "upTriggers[0].rect: missing"},
      {"missing rect height", [](auto& j) { j["downTriggers"][1]["rect"].erase("height"); },
       "downTriggers[1].rect.height: missing"},
      {"patch without file", [](auto& j) { j["upTriggers"][0]["patch"].erase("file"); },
       "upTriggers[0].patch.file: missing"},
      {"patch rect not an object", [](auto& j) { j["downTriggers"][1]["patch"]["rect"] = "0,0"; },
       "downTriggers[1].patch.rect: expected an object"},
      {"center without y", [](auto& j) { j["upTriggers"][3]["center"].erase("y"); },
       "upTriggers[3].center.y: missing"},
      {"missing padding", [](auto& j) { j["downTriggers"][5].erase("padding"); },
       "downTriggers[5].padding: missing"},
  };
  for (const ParseCase& c : cases) {
    nlohmann::json json = nlohmann::json::parse(GridLevel(6).ToJson());
    c.breakIt(json);
    const levelfile::LevelFileLoad load = LevelFile::Parse(json.dump());
    EXPECT_FALSE(load.level) << c.name;
    EXPECT_EQ(load.error, c.error) << c.name;
  }
}

TEST(LevelFileTest, TextThatIsNotJsonIsRejected) {
  // The last text begins with a complete JSON value and fails because of what follows it. The
  // wording of these errors is left open; they just must not be empty.
  for (const char* text : {"", "{", "{\"picture\": }", "null garbage"}) {
    const levelfile::LevelFileLoad load = LevelFile::Parse(text);
    EXPECT_FALSE(load.level) << text;
    EXPECT_FALSE(load.error.empty()) << text;
  }
}

TEST(LevelFileTest, LoadNamesTheFileInItsErrors) {
  const fs::path dir = TestPaths::FreshDir("levelfile");
  const levelfile::LevelFileLoad missing = LevelFile::Load(dir / "Level 0003.json");
  EXPECT_FALSE(missing.level);
  // The message is searched, not compared, so the folder in front of the file name does not
  // matter.
  EXPECT_NE(missing.error.find("Level 0003.json: cannot be opened"), std::string::npos)
      << missing.error;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(dir / "Level 0004.json") << "{\"picture\": 1}";
  const levelfile::LevelFileLoad broken = LevelFile::Load(dir / "Level 0004.json");
  EXPECT_NE(broken.error.find("Level 0004.json: picture: expected a string"), std::string::npos)
      << broken.error;
}

TEST(LevelFileTest, KeysAndFoldersFollowTheResourceNames) {
  // The number is padded with zeros to four digits, and a longer one keeps all its digits.
  EXPECT_EQ(levelfile::LevelKey(7), "Level 0007");
  EXPECT_EQ(levelfile::LevelKey(21), "Level 0021");
  EXPECT_EQ(levelfile::LevelKey(12345), "Level 12345");
  EXPECT_EQ(levelfile::AssetFolder("Levels/Level 0007.json"), fs::path("Levels/Level 0007"));
}

struct ValidationCase {
  const char* name;
  int levelId;
  int pairs;
  // Runs after the files are written and may change the level, the files in folder or both.
  std::function<void(LevelFile&, const fs::path& folder)> breakIt;
  const char* problem;
};

TEST(LevelValidatorTest, EachBrokenInvariantIsReported) {
  // Pair 1 starts at x 190 and pair 0 ends at 170, so a left padding of 25 reaches 165 and
  // overlaps by 5. Moving pair 4 to 530 + 100 = 630 puts it across pair 3, which ends at 680. An
  // overlap message names the later trigger first. Level 1 with 5 pairs has the indices 0 to 4, so
  // the pair 5 that its hint needs is absent.
  const std::vector<ValidationCase> cases = {
      {"picture of another size", 7, 6, [](auto& l, auto&) { l.width = 1000; },
       "picture size 1000x810 is not 1080x810"},
      {"fewer lower triggers", 7, 7, [](auto& l, auto&) { l.downTriggers.pop_back(); },
       "7 upper triggers but 6 lower"},
      {"index out of place", 7, 6, [](auto& l, auto&) { l.upTriggers[2].index = 5; },
       "upTriggers[2] has index 5"},
      {"too few pairs", 7, 5, [](auto&, auto&) {}, "5 pairs, expected 6 to 15"},
      {"too many pairs", 7, 16, [](auto&, auto&) {}, "16 pairs, expected 6 to 15"},
      {"tutorial level short of pair 5", 1, 5, [](auto&, auto&) {},
       "the tutorial's hint needs pair 5"},
      {"rect off the picture", 7, 6, [](auto& l, auto&) { l.downTriggers[1].rect.x = 1000; },
       "downTriggers[1] rect 1000,20 150x150 is not inside the picture"},
      {"rect too small", 7, 6, [](auto& l, auto&) { l.downTriggers[1].rect.width = 30; },
       "downTriggers[1] rect 190,20 30x150 is smaller than 40x40"},
      {"patch outside its rect", 7, 6, [](auto& l, auto&) { l.upTriggers[0].patch->rect.x += 10; },
       "upTriggers[0] patch 30,20 150x150 is not inside its rect"},
      {"patch too small", 7, 6,
       [](auto& l, auto& f) {
         // One below the minimum of 40. The file is rewritten to match, so its size gives no
         // second reason to complain.
         l.upTriggers[2].patch->rect.height = 39;
         PngHeader::Write(f / l.upTriggers[2].patch->file, 150, 39);
       },
       "upTriggers[2] patch 360,20 150x39 is smaller than 40x40"},
      {"pairs on top of each other", 7, 6,
       [](auto& l, auto&) { l.upTriggers[4].rect.x = l.upTriggers[3].rect.x + 100; },
       "upTriggers[4] overlaps upTriggers[3]"},
      {"padding reaching a neighbour", 7, 6,
       [](auto& l, auto&) { l.downTriggers[1].padding.left = 25; },
       "downTriggers[1] overlaps downTriggers[0]"},
      {"negative padding", 7, 6, [](auto& l, auto&) { l.downTriggers[0].padding.top = -2; },
       "downTriggers[0] has a negative padding"},
      {"center outside its rect", 7, 6,
       [](auto& l, auto&) {
         // Pair 1 covers 190 to 340 across and 20 to 170 down, so this point is off on both axes.
         l.upTriggers[1].center = levelfile::PixelPoint{5, 5};
       },
       "upTriggers[1] center 5,5 lies outside its rect"},
      {"pair with no patch", 7, 6, [](auto& l, auto&) { l.upTriggers[4].patch.reset(); },
       "pair 4 has no patch on either side"},
      {"missing patch file", 7, 6,
       [](auto& l, auto& f) { fs::remove(f / l.downTriggers[3].patch->file); },
       "downTriggers[3] patch file"},
      {"patch file of the wrong size", 7, 6,
       [](auto& l, auto& f) { PngHeader::Write(f / l.downTriggers[1].patch->file, 150, 149); },
       "is 150x149, expected 150x150"},
      {"missing picture", 7, 6, [](auto& l, auto& f) { fs::remove(f / l.picture); },
       "picture file"},
      {"picture that is no PNG", 7, 6,
       [](auto& l, auto& f) { std::ofstream(f / l.picture) << "GIF89a....................."; },
       "is missing or not a PNG"},
      // Edges summed in int would wrap round to negative and pass for inside.
      {"rect whose far edge passes the int range", 7, 6,
       [](auto& l, auto&) { l.downTriggers[1].rect.x = 2147483600; },
       "downTriggers[1] rect 2147483600,20 150x150 is not inside the picture"},
      {"rect of the largest width", 7, 6,
       [](auto& l, auto&) { l.upTriggers[3].rect.width = std::numeric_limits<int>::max(); },
       "upTriggers[3] rect 530,20 2147483647x150 is not inside the picture"},
      {"patch whose far edge passes the int range", 7, 6,
       [](auto& l, auto&) { l.upTriggers[0].patch->rect.y = 2147483600; },
       "upTriggers[0] patch 20,2147483600 150x150 is not inside its rect"},
      {"padding of the largest size", 7, 6,
       [](auto& l, auto&) { l.upTriggers[0].padding.right = std::numeric_limits<int>::max(); },
       "upTriggers[1] overlaps upTriggers[0]"},
      {"patch reaching outside the level folder", 7, 6,
       [](auto& l, auto&) { l.upTriggers[0].patch->file = "../picture.png"; },
       "upTriggers[0] patch file \"../picture.png\" is not a plain file name"},
  };
  for (const ValidationCase& c : cases) {
    const fs::path folder = TestPaths::FreshDir("validator") / "Level 0007";
    LevelFile level = GridLevel(c.pairs);
    // Must come before breakIt. Written afterwards, the files would bring back a patch that a case
    // had removed, and the patch named "../picture.png" would land outside the folder.
    WriteFiles(level, folder);
    c.breakIt(level, folder);
    const std::string problems = Joined(levelfile::ValidateLevel(level, c.levelId, folder));
    // A search, because one defect can break several rules: pair 4 moved to 630 ends at 780, while
    // its patch still reaches from 700 to 850.
    EXPECT_NE(problems.find(c.problem), std::string::npos) << c.name << ":\n" << problems;
  }
}

TEST(LevelValidatorTest, SoundLevelsPassAtEveryPairCount) {
  // 6 and 15 are the ends of the allowed range. Level 1 is the stricter choice of id, as it also
  // needs pair 5, which 6 pairs just provide.
  for (int pairs : {6, 10, 12, 15}) {
    const fs::path folder = TestPaths::FreshDir("validator") / "Level 0001";
    const LevelFile level = GridLevel(pairs);
    WriteFiles(level, folder);
    EXPECT_EQ(Joined(levelfile::ValidateLevel(level, 1, folder)), "") << pairs << " pairs";
  }
}

// Every level the build generated, built in and in packs, is a level the game can play.
TEST(LevelValidatorTest, EveryGeneratedLevelIsValid) {
  std::set<int> ids;
  for (const fs::path& root :
       {TestPaths::Generated() / "Resources" / "Levels", TestPaths::Generated() / "packs"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".json" || file.filename() == "manifest.json") continue;
      const levelfile::LevelFileLoad load = LevelFile::Load(file);
      ASSERT_TRUE(load.level) << load.error;
      // "Level " is six characters long, so "Level 0007" leaves "0007" and gives 7. Building the
      // key again from the number catches a file name with the wrong padding.
      const int id = std::stoi(file.stem().string().substr(6));
      EXPECT_EQ(file.stem().string(), levelfile::LevelKey(id));
      EXPECT_EQ(Joined(levelfile::ValidateLevel(*load.level, id, levelfile::AssetFolder(file))), "")
          << file;
      ids.insert(id);
    }
  }
  // 60 distinct ids with 1 as the lowest and 60 as the highest leave no room for a gap.
  EXPECT_EQ(ids.size(), 60u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 60);
}

}  // namespace
