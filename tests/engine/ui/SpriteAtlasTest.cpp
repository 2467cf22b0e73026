#include <gtest/gtest.h>

#include <fstream>

#include "engine/res/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {
// A PNG signature and header chunk: all the atlas reads of its sheet.
void WritePngHeader(const std::filesystem::path& file, int width, int height) {
  const unsigned char bytes[] = {0x89,
                                 'P',
                                 'N',
                                 'G',
                                 '\r',
                                 '\n',
                                 0x1A,
                                 '\n',
                                 0,
                                 0,
                                 0,
                                 13,
                                 'I',
                                 'H',
                                 'D',
                                 'R',
                                 static_cast<unsigned char>(width >> 24),
                                 static_cast<unsigned char>(width >> 16),
                                 static_cast<unsigned char>(width >> 8),
                                 static_cast<unsigned char>(width),
                                 static_cast<unsigned char>(height >> 24),
                                 static_cast<unsigned char>(height >> 16),
                                 static_cast<unsigned char>(height >> 8),
                                 static_cast<unsigned char>(height),
                                 8,
                                 6,
                                 0,
                                 0,
                                 0};
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class SpriteAtlasTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = TestPaths::FreshDir("atlas");
    std::filesystem::create_directories(root / "Atlases");
    Resources::SetRoots({root});
  }
  void WriteAtlas(const std::string& json) {
    std::ofstream(root / "Atlases" / "Meta.json") << json;
  }
  std::filesystem::path root;
};
}  // namespace

TEST_F(SpriteAtlasTest, SpritesAreFoundByNameWithTheirRectsPivotsAndBorders) {
  WritePngHeader(root / "Atlases" / "meta.png", 512, 256);
  WriteAtlas(R"({"texture": "meta.png", "sprites": [
      {"name": "star", "x": 0, "y": 0, "w": 64, "h": 64},
      {"name": "panel", "x": 64, "y": 0, "w": 128, "h": 96,
       "pivot": [0.5, 0], "border": [10, 12, 10, 14]}]})");
  auto atlas = SpriteAtlas::Load("Atlases/Meta");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->spriteCount(), 2);
  EXPECT_EQ(atlas->texture()->width, 512);
  EXPECT_EQ(atlas->texture()->height, 256);
  auto panel = atlas->GetSprite("panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->name, "panel");
  EXPECT_EQ(panel->rect, Rect(64, 160, 128, 96)) << "y counts from the top in the file";
  EXPECT_EQ(panel->pivot, Vector2(0.5f, 0));
  EXPECT_EQ(panel->border, Vector4(10, 12, 10, 14));
  EXPECT_EQ(panel->texture, atlas->texture());
  EXPECT_EQ(atlas->GetSprite("star")->pivot, Vector2(0.5f, 0.5f));
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST_F(SpriteAtlasTest, BadAtlasesAndEntriesAreLoggedAndLeftOut) {
  EXPECT_EQ(SpriteAtlas::Load("Atlases/Meta"), nullptr);
  EXPECT_TRUE(harness->LoggedError("no atlas at 'Atlases/Meta'"));

  WriteAtlas(R"({"texture": "nowhere.png", "sprites": []})");
  EXPECT_EQ(SpriteAtlas::Load("Atlases/Meta"), nullptr);
  EXPECT_TRUE(harness->LoggedError("is missing or not a PNG"));

  WritePngHeader(root / "Atlases" / "meta.png", 100, 100);
  WriteAtlas(R"({"texture": "meta.png", "sprites": [
      {"name": "fine", "x": 0, "y": 0, "w": 50, "h": 50},
      {"name": "outside", "x": 80, "y": 0, "w": 50, "h": 50},
      {"x": 0, "y": 0, "w": 5, "h": 5},
      {"name": "badpivot", "x": 0, "y": 0, "w": 5, "h": 5, "pivot": [1]}]})");
  auto atlas = SpriteAtlas::Load("Atlases/Meta");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->spriteCount(), 1);
  EXPECT_TRUE(harness->LoggedError("sprite 'outside' is malformed or outside the sheet"));
  EXPECT_TRUE(harness->LoggedError("sprite 'badpivot'"));
}
