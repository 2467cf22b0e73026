/*
 * Tests the rules that say which folders of the tree may include which headers. The table test
 * asks the tree's own layers.txt about single includes, the second test runs the whole check over
 * a small tree written to disk, and the last one feeds the parser lines it must refuse. Rules()
 * turns rule text into a LayerRules for the first two, so a change to the rule format shows up
 * there as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/TestPaths.h"
#include "tools/includecheck/LayerRules.h"
#include "tools/includecheck/TreeCheck.h"

namespace {
using includecheck::Include;
using includecheck::LayerRules;

// A function that returns a value cannot use the fatal ASSERT macros, so a parse error is recorded
// as a failure and empty rules are returned to let the test continue.
LayerRules Rules(const std::string& text) {
  std::string error;
  auto rules = LayerRules::Parse(text, error);
  EXPECT_TRUE(rules) << error;
  return rules.value_or(LayerRules{});
}

// The tree's own rules.
LayerRules TreeRules() {
  std::ifstream in(TestPaths::Assets().parent_path() / "tools" / "includecheck" / "layers.txt");
  return Rules({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// The include is written as in source code but without quotes: angle brackets mark a system-style
// include, and a bare path stands for a quoted one.
struct Case {
  const char* source;
  const char* include;
  bool allowed;
};

// What each layer may include: a wrong-way include is refused, the includes the layers rely on
// are not.
const Case kCases[] = {
    {"engine/core/Engine.cpp", "game/gameplay/GameController.h", false},
    {"engine/core/Engine.cpp", "sdk/ads/AdMediation.h", false},
    {"engine/core/Engine.cpp", "app/GameStart.h", false},
    {"engine/core/Engine.cpp", "engine/res/Resources.h", true},
    {"engine/ui/Image.cpp", "engine/backend/sdl/Painter.h", false},
    {"engine/ui/Image.cpp", "<SDL.h>", false},
    {"engine/ui/Image.cpp", "engine/harness/Harness.h", false},
    {"engine/res/Resources.cpp", "<nlohmann/json.hpp>", true},
    {"engine/backend/sdl/Painter.cpp", "<SDL.h>", true},
    {"engine/backend/sdl/TextPainter.cpp", "<SDL_ttf.h>", true},
    {"engine/backend/sdl/Painter.cpp", "engine/ui/Image.h", true},
    {"engine/crypto/Digest.cpp", "engine/core/Debug.h", false},
    {"sdk/ads/AdMediation.cpp", "game/gameplay/GameController.h", false},
    {"sdk/ads/AdMediation.cpp", "app/GameStart.h", false},
    {"sdk/ads/AdMediation.cpp", "engine/core/Component.h", true},
    {"game/gameplay/GameController.cpp", "<SDL.h>", false},
    {"game/gameplay/GameController.cpp", "<SDL2/SDL.h>", false},
    {"game/gameplay/GameController.cpp", "engine/backend/sdl/SdlBackend.h", false},
    {"game/gameplay/GameController.cpp", "engine/harness/Harness.h", false},
    {"game/gameplay/GameController.cpp", "app/GameStart.h", false},
    {"game/gameplay/GameController.cpp", "sdk/ads/AdMediation.h", true},
    {"game/gameplay/file/LevelFile.cpp", "engine/core/Debug.h", false},
    {"game/gameplay/file/LevelPackManifest.cpp", "engine/crypto/Digest.h", true},
    {"game/gameplay/file/LevelFile.cpp", "game/gameplay/file/LevelFile.h", true},
    {"app/WindowPlay.cpp", "engine/backend/sdl/SdlBackend.h", true},
    {"app/main.cpp", "<SDL.h>", false},
    {"app/main.cpp", "tools/levelgen/Pen.h", false},
    {"tools/levelgen/PackManifest.cpp", "engine/crypto/Digest.h", true},
    {"tools/levelgen/PackManifest.cpp", "game/gameplay/file/LevelFile.h", true},
    {"tools/levelgen/PackManifest.cpp", "engine/core/Debug.h", false},
    {"tools/levelgen/PackManifest.cpp", "game/gameplay/GameController.h", false},
    {"tools/artgen/Atlas.cpp", "tools/levelgen/Pen.h", true},
    {"tools/artgen/Atlas.cpp", "tools/soundgen/Clip.h", false},
    {"tools/soundgen/Clip.cpp", "tools/levelgen/Pen.h", false},
    {"tools/anewtool/main.cpp", "tools/anewtool/Thing.h", true},
    {"tools/anewtool/main.cpp", "engine/core/Debug.h", false},
    {"tests/engine/core/LifecycleTest.cpp", "game/gameplay/GameController.h", true},
    {"bench/LevelTransitionBench.cpp", "<SDL.h>", true},
};

TEST(IncludeCheck, EachLayerMayIncludeOnlyWhatItUses) {
  const LayerRules rules = TreeRules();
  for (const Case& c : kCases) {
    std::string header = c.include;
    const bool angled = header.front() == '<';
    // Drops both brackets: "<SDL.h>" has 7 characters, so substr(1, 5) gives "SDL.h".
    if (angled) header = header.substr(1, header.size() - 2);
    // An angled name without a slash, such as SDL.h, has no path in the project. One with a slash
    // keeps its path unless the next test finds that it belongs to an outside library, as it does
    // for SDL2/SDL.h.
    const std::string project = angled && header.find('/') == std::string::npos ? "" : header;
    const bool outside =
        angled && (header.rfind("SDL", 0) == 0 || header.rfind("nlohmann", 0) == 0);
    std::string why;
    // The third argument is the path inside the project, left empty for a header from elsewhere.
    // The rules fill in the reason, which is printed if the answer is not the expected one.
    EXPECT_EQ(rules.Allows(c.source, Include{1, header, angled}, outside ? "" : project, why),
              c.allowed)
        << c.source << " including " << c.include << ": " << why;
  }
}

TEST(IncludeCheck, ATreeReportsEachWrongWayIncludeWithItsLine) {
  const auto root = TestPaths::FreshDir("tree");
  // Creates the parent folders first, because opening a stream does not make them. The temporary
  // stream closes at once, so the file is complete before the tree is checked.
  auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  write("engine/core/Engine.cpp",
        "#include \"engine/core/Engine.h\"\n#include <vector>\n\n  #  include \"game/Level.h\"\n");
  write("engine/core/Engine.h", "#pragma once\n");
  // Beside the source: the same folder, so allowed; found nowhere: a header from elsewhere.
  write("engine/core/Inner.cpp", "#include \"Engine.h\"\n#include \"support/Fixture.h\"\n");
  write("game/Level.h", "#pragma once\n#include <SDL.h>\n#include \"engine/core/Engine.h\"\n");
  // This include would break the engine and game rules alike if it were read, yet exactly two
  // violations are expected, so a text file must be passed over.
  write("game/notes.txt", "#include \"app/x.h\"\n");
  // Under these rules engine may use itself, and game may use itself and engine. The text after
  // the hash sign is a remark, so SDL is not granted to game and the include in Level.h is
  // refused.
  const auto violations =
      includecheck::CheckTree(root, Rules("engine engine\ngame game engine # no SDL\ntools/* .\n"));
  // The count is fatal because the lines below index both entries. They also rely on the order,
  // with the engine file reported before the game file.
  ASSERT_EQ(violations.size(), 2u);
  EXPECT_EQ(violations[0].Text(),
            "engine/core/Engine.cpp:4: includes \"game/Level.h\", but engine/ may include only "
            "engine");
  EXPECT_EQ(violations[1].source, "game/Level.h");
  EXPECT_EQ(violations[1].line, 2);
  EXPECT_EQ(violations[1].include, "SDL.h");
}

TEST(IncludeCheck, ARulesLineThatCannotBeReadIsNamed) {
  for (const char* text : {"engine\n", "engine engine/\n", "/engine engine\n", "engine <X>\n"}) {
    std::string error;
    EXPECT_FALSE(LayerRules::Parse(text, error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}
}  // namespace
