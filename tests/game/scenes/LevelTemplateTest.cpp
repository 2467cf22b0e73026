/*
 * Builds level templates from level files, puts copies of them under a canvas and compares what
 * stands on the screen with what the file says. ExpectSoundLevel takes one template and its parsed
 * file, checks the copy as a whole and hands each picture's triggers to ExpectSide. The first test
 * runs this over the built-in levels and the packs; the other two damage a file before it loads,
 * or a copy after it is made, and expect the damage to be named.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/gameplay/file/LevelPackManifest.h"
#include "game/scenes/LevelTemplate.h"
#include "game/tutorial/Tutorial.h"
#include "support/EngineTest.h"

namespace {
namespace fs = std::filesystem;
using levelfile::LevelFile;

class LevelTemplateTest : public EngineTest {
 protected:
  // No test here steps a frame, so the canvas is synced by hand before the container is hung below
  // it and rectangles are read.
  void SetUp() override {
    EngineTest::SetUp();
    LevelTemplate::Register();
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Canvas::SyncRootCanvases();
    // The pictures' area of the game window: the screen between the two menus.
    container = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>("Level Container", canvas->transform())->transform());
    // Stretched over the whole canvas, then pulled in by 150 at the bottom and 150 at the top: a
    // positive minimum offset and a negative maximum offset both shrink it.
    container->SetAnchors({0, 0}, {1, 1});
    container->SetOffsetMin({0, 150});
    container->SetOffsetMax({0, -150});
  }

  static Rect ScreenRectOf(const Component* c) {
    return static_cast<const RectTransform*>(c->transform())->ScreenRect();
  }

  // The copy's triggers sit on the copy's picture where the file puts them.
  static void ExpectSide(const std::vector<levelfile::Trigger>& stored,
                         const std::vector<Ref<DifferenceTrigger>>& built, const Image* picture,
                         const std::string& side) {
    // Leaves this helper if the counts differ, since the loop indexes both lists with the same i.
    ASSERT_EQ(stored.size(), built.size());
    const Rect image = ScreenRectOf(picture);
    for (size_t i = 0; i < stored.size(); ++i) {
      SCOPED_TRACE(side + " " + std::to_string(i));
      const levelfile::Trigger& t = stored[i];
      const DifferenceTrigger* d = built[i].get();
      const Rect r = ScreenRectOf(d);
      EXPECT_FLOAT_EQ(r.x - image.x, static_cast<float>(t.rect.x));
      // The file counts y down from the picture's top while the screen counts up, so top edges are
      // subtracted: a picture ending at 1000 and a trigger ending at 900 give a y of 100. No scale
      // is applied, so one file pixel has to be one screen unit.
      EXPECT_FLOAT_EQ(image.yMax() - r.yMax(), static_cast<float>(t.rect.y));
      EXPECT_FLOAT_EQ(r.width, static_cast<float>(t.rect.width));
      EXPECT_FLOAT_EQ(r.height, static_cast<float>(t.rect.height));
      EXPECT_EQ(d->Index(), t.index);
      EXPECT_EQ(d->components._image->gameObject()->activeSelf(), t.patch.has_value());
      EXPECT_EQ(d->linkedSprite != nullptr, t.patch.has_value());
      // rfind with start position 0 can match only at the front, which makes this a starts-with
      // test; for the fourth upper trigger the name has to begin with "Up Difference [3] - ".
      EXPECT_EQ(d->gameObject()->name.rfind(side + " Difference [" + std::to_string(i) + "] - ", 0),
                0u)
          << d->gameObject()->name;
      if (t.patch) {
        const Rect patch = ScreenRectOf(d->components._image.get());
        EXPECT_FLOAT_EQ(patch.x - image.x, static_cast<float>(t.patch->rect.x));
        // The width is held against the loaded sprite's own size, not the file's rectangle, so the
        // patch has to be shown unstretched.
        EXPECT_FLOAT_EQ(patch.width, d->linkedSprite->size().x);
      }
      const levelfile::PixelPoint c = t.CenterOrMiddle();
      const Vector3 centre = d->CenterPosition();
      // The slack of 0.51 lets a middle fall between pixels: a trigger 5 wide has it at 2.5, half
      // a pixel from the nearest whole one.
      EXPECT_NEAR(centre.x - image.x, static_cast<float>(c.x), 0.51f);
      EXPECT_NEAR(image.yMax() - centre.y, static_cast<float>(c.y), 0.51f);
    }
  }

  void ExpectSoundLevel(const Prefab& levelTemplate, const LevelFile& file, int id) {
    SCOPED_TRACE(levelfile::LevelKey(id));
    GameObject* copy = Instantiate(levelTemplate, container);
    ASSERT_NE(copy, nullptr);
    auto* level = copy->GetComponent<DifferencesLevel>();
    ASSERT_NE(level, nullptr);
    // Comparing with an empty list, rather than asking empty(), makes a failure print the problems
    // themselves.
    EXPECT_EQ(level->TemplateProblems(), std::vector<std::string>{});
    EXPECT_EQ(copy->name, levelfile::LevelKey(id));
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "Up Scroll View");
    EXPECT_EQ(copy->transform()->GetChild(1)->gameObject()->name, "Down Scroll View");
    EXPECT_EQ(level->totalDifferences, file.PairCount());
    EXPECT_EQ(copy->GetComponent<Tutorial>() != nullptr, id == 1);
    const auto scrolls = level->GetScrollsRectTransform();
    // The upper view's bottom edge and the lower view's top edge both lie at y 960, so they meet
    // without gap or overlap.
    EXPECT_FLOAT_EQ(scrolls.first->ScreenRect().y, 960);
    EXPECT_FLOAT_EQ(scrolls.second->ScreenRect().yMax(), 960);
    EXPECT_EQ(level->components.upImage->sprite(), level->levelSprite);
    ExpectSide(file.upTriggers, level->components.upTriggers, level->components.upImage.get(),
               "Up");
    ExpectSide(file.downTriggers, level->components.downTriggers, level->components.downImage.get(),
               "Down");
    DestroyImmediate(copy);
  }

  RectTransform* container = nullptr;
};
}  // namespace

TEST_F(LevelTemplateTest, EveryLevelBuildsASoundTemplateWhereItsFilePutsThings) {
  const fs::path builtIn = TestPaths::Generated() / "Resources" / "Levels";
  int checked = 0;
  for (int id = 1; id <= 20; ++id) {
    const std::string key = levelfile::LevelKey(id);
    auto levelTemplate = Resources::LoadPrefab("Levels/" + key);
    ASSERT_TRUE(levelTemplate) << key;
    auto file = LevelFile::Load(builtIn / (key + ".json"));
    ASSERT_TRUE(file.level) << file.error;
    ExpectSoundLevel(*levelTemplate, *file.level, id);
    ++checked;
  }
  for (const char* pack : {"pack_0", "pack_1", "pack_2", "pack_3"}) {
    const fs::path folder = TestPaths::Generated() / "packs" / pack;
    const auto read = levelfile::LevelPackManifest::Load(folder);
    ASSERT_TRUE(read.problems.empty()) << pack;
    for (const auto& level : read.manifest.levels) {
      const fs::path json = folder / (level.key + ".json");
      auto levelTemplate = LevelTemplate::Load(json, level.id);
      ASSERT_TRUE(levelTemplate) << level.key;
      ExpectSoundLevel(*levelTemplate, *LevelFile::Load(json).level, level.id);
      ++checked;
    }
  }
  // 20 built-in levels plus 40 from the packs; without the count, a manifest listing nothing would
  // pass unnoticed.
  EXPECT_EQ(checked, 60);
  for (const auto& line : harness->Log()) EXPECT_NE(line.type, LogType::Error) << line.message;
}

TEST_F(LevelTemplateTest, ABrokenLevelFileLogsWhyAndGivesNoTemplate) {
  const fs::path source = TestPaths::Generated() / "Resources" / "Levels";
  const LevelFile good = *LevelFile::Load(source / "Level 0007.json").level;
  struct Case {
    const char* name;
    std::function<std::string(LevelFile&)> breakIt;  // returns the file text
    const char* logged;
  };
  const Case cases[] = {
      {"not JSON", [](LevelFile&) { return std::string("{ \"picture\": "); }, "cannot be read"},
      {"a lower trigger fewer",
       [](LevelFile& f) {
         f.downTriggers.pop_back();
         return f.ToJson();
       },
       "is broken"},
      {"an index out of place",
       [](LevelFile& f) {
         // Third in the list, so its index should be 2.
         f.upTriggers[2].index = 5;
         return f.ToJson();
       },
       "has index 5"},
      {"a missing patch picture",
       [](LevelFile& f) {
         for (auto& t : f.upTriggers) {
           if (t.patch) {
             t.patch->file = "nowhere.png";
             break;
           }
         }
         return f.ToJson();
       },
       "missing or not a PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = TestPaths::FreshDir("broken");
    fs::copy(source / "Level 0007", folder / "Level 0007");
    // Each case breaks its own copy of the good level, so changes don't add up.
    LevelFile file = good;
    // The temporary stream closes the file at the end of this statement, before Load reads it.
    std::ofstream(folder / "Level 0007.json") << c.breakIt(file);
    EXPECT_FALSE(LevelTemplate::Load(folder / "Level 0007.json", 7));
    EXPECT_TRUE(harness->LoggedError(c.logged));
    EXPECT_TRUE(harness->LoggedError("Level 0007"));
  }
}

TEST_F(LevelTemplateTest, ACopyThatBreaksWhatPlayReliesOnIsNamedAsBroken) {
  const auto levelTemplate = Resources::LoadPrefab("Levels/Level 0002");
  ASSERT_TRUE(levelTemplate);
  struct Case {
    const char* name;
    std::function<void(DifferencesLevel&)> breakIt;
    const char* problem;
  };
  const Case cases[] = {
      {"triggers out of order",
       [](DifferencesLevel& l) { l.components.upTriggers[0]->transform()->SetSiblingIndex(3); },
       "is not child 0"},
      {"an index that is not the position",
       [](DifferencesLevel& l) { l.components.downTriggers[4]->components.index = 7; },
       "pair 4 has indices 4 and 7"},
      {"a pair pointing elsewhere",
       [](DifferencesLevel& l) {
         l.components.upTriggers[1]->SetPair(l.components.downTriggers[2].get());
       },
       "pair 1 is not paired"},
      {"a lower trigger fewer",
       [](DifferencesLevel& l) {
         // The object and its list entry go together, so the counts are what differs: 10 above, 9
         // below.
         DestroyImmediate(l.components.downTriggers.back()->gameObject());
         l.components.downTriggers.pop_back();
       },
       "10 upper triggers but 9 lower triggers"},
      {"the scroll views moved",
       [](DifferencesLevel& l) {
         l.transform()->GetChild(0)->SetParent(l.transform()->GetChild(1));
       },
       "root children 0 and 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* copy = Instantiate(*levelTemplate, container);
    auto& level = *copy->GetComponent<DifferencesLevel>();
    // Shows that the problem found below comes from the break and was not there before.
    ASSERT_TRUE(level.TemplateProblems().empty());
    c.breakIt(level);
    const auto problems = level.TemplateProblems();
    bool named = false;
    // One break can raise several problems, so the expected text may stand in any of them.
    for (const auto& p : problems) named = named || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(named) << (problems.empty() ? "no problem" : problems.front());
    DestroyImmediate(copy);
  }
}
