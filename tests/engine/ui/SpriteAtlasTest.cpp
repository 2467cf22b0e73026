/*
 * Loads sprite atlases from JSON descriptions and PNG sheets written to a fresh directory, and
 * checks the sprites that come out. Each test writes its sheets and Meta.json first and then loads
 * by resource path, without an extension. Besides the geometry, the tests pin two rules: a bad
 * entry is logged and dropped while the rest of the atlas loads, and a sheet lives only as long as
 * an atlas or sprite that uses it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/res/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/EngineTest.h"
#include "support/PngHeader.h"
#include "support/TestPaths.h"

namespace {

class SpriteAtlasTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = TestPaths::FreshDir("atlas");
    // Opening a file for writing does not create its directory, so this has to exist before the
    // first write.
    std::filesystem::create_directories(root / "Atlases");
    Resources::SetRoots({root});
  }
  // Replaces the previous description. The temporary stream is closed at the end of the statement,
  // so a load that follows reads the complete text.
  void WriteAtlas(const std::string& json) {
    std::ofstream(root / "Atlases" / "Meta.json") << json;
  }
  std::filesystem::path root;
};
}  // namespace

TEST_F(SpriteAtlasTest, SpritesAreFoundByNameWithTheirRectsPivotsAndBorders) {
  PngHeader::Write(root / "Atlases" / "meta.png", 512, 256);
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
  // The sheet is 256 high, so the lower edge is at 256 - 0 - 96 = 160.
  EXPECT_EQ(panel->rect, Rect(64, 160, 128, 96)) << "y counts from the top in the file";
  EXPECT_EQ(panel->pivot, Vector2(0.5f, 0));
  EXPECT_EQ(panel->border, Vector4(10, 12, 10, 14));
  EXPECT_EQ(panel->texture, atlas->texture());
  // An entry without a pivot gets the centre.
  EXPECT_EQ(atlas->GetSprite("star")->pivot, Vector2(0.5f, 0.5f));
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST_F(SpriteAtlasTest, BadAtlasesAndEntriesAreLoggedAndLeftOut) {
  // The directory is fresh and no description has been written yet.
  EXPECT_EQ(SpriteAtlas::Load("Atlases/Meta"), nullptr);
  EXPECT_TRUE(harness->LoggedError("no atlas at 'Atlases/Meta'"));

  WriteAtlas(R"({"texture": "nowhere.png", "sprites": []})");
  EXPECT_EQ(SpriteAtlas::Load("Atlases/Meta"), nullptr);
  EXPECT_TRUE(harness->LoggedError("is missing or not a PNG"));

  PngHeader::Write(root / "Atlases" / "meta.png", 100, 100);
  // Only "fine" survives: "outside" reaches x = 80 + 50 = 130 on a sheet 100 wide, the third entry
  // has no name, and the last has a pivot of one number. The earlier failed loads of the same path
  // must not be remembered, or this one would fail too.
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

TEST_F(SpriteAtlasTest, LoadsOfOneSheetShareItsTextureWhileAnySpriteOfItIsHeld) {
  PngHeader::Write(root / "Atlases" / "meta.png", 128, 64);
  WriteAtlas(
      R"({"texture": "meta.png", "sprites": [{"name": "star", "x": 0, "y": 0, "w": 8, "h": 8}]})");
  // The atlas itself is a temporary that is gone after this statement, so from here on the sprite
  // alone keeps the sheet loaded.
  std::shared_ptr<Sprite> kept = SpriteAtlas::Load("Atlases/Meta")->GetSprite("star");
  auto again = SpriteAtlas::Load("Atlases/Meta");
  EXPECT_EQ(again->texture(), kept->texture) << "one copy of the sheet in the renderer";

  // A weak pointer watches the texture without keeping it. Both owners have to be let go before it
  // can expire, and a cache that held a strong reference would fail the check.
  std::weak_ptr<Texture> released = kept->texture;
  kept.reset();
  again.reset();
  EXPECT_TRUE(released.expired()) << "nothing keeps a sheet no sprite uses";
  PngHeader::Write(root / "Atlases" / "meta.png", 256, 64);
  auto reloaded = SpriteAtlas::Load("Atlases/Meta");
  EXPECT_EQ(reloaded->texture()->width, 256) << "a sheet loaded anew is read anew";
}

TEST_F(SpriteAtlasTest, ATrimmedSpriteKnowsWhereItLayInItsWholePicture) {
  PngHeader::Write(root / "Atlases" / "meta.png", 256, 256);
  // The offset counts from the top left of the whole picture. "spills" fits the sheet but not its
  // picture, since 40 + 100 = 140 exceeds the 120 it claims as width.
  WriteAtlas(R"({"texture": "meta.png", "sprites": [
      {"name": "roof", "x": 10, "y": 20, "w": 100, "h": 50, "source": [1080, 1920], "offset": [300, 400]},
      {"name": "whole", "x": 120, "y": 0, "w": 40, "h": 40},
      {"name": "spills", "x": 0, "y": 100, "w": 100, "h": 50, "source": [120, 120], "offset": [40, 0]}]})");
  auto atlas = SpriteAtlas::Load("Atlases/Meta");
  auto roof = atlas->GetSprite("roof");
  ASSERT_TRUE(roof);
  EXPECT_EQ(roof->untrimmedSize, Vector2(1080, 1920));
  EXPECT_EQ(roof->trimOffset, Vector2(300, 1920 - 400 - 50)) << "from the lower-left";
  // Zero marks a sprite that was not trimmed.
  EXPECT_EQ(atlas->GetSprite("whole")->untrimmedSize, Vector2(0, 0));
  EXPECT_EQ(atlas->GetSprite("spills"), nullptr);
  EXPECT_TRUE(harness->LoggedError("sprite 'spills' is malformed"));
}

TEST_F(SpriteAtlasTest, SpritesOnSheetsOfTheirOwnHoldOnlyTheirOwnSheet) {
  PngHeader::Write(root / "Atlases" / "ground.png", 1080, 900);
  PngHeader::Write(root / "Atlases" / "cat.png", 60, 90);
  // With no sheet named for the whole atlas, each entry has to bring its own, so the last two
  // entries drop out.
  WriteAtlas(R"({"sprites": [
      {"name": "ground", "texture": "ground.png", "x": 0, "y": 0, "w": 1080, "h": 900},
      {"name": "cat", "texture": "cat.png", "x": 0, "y": 0, "w": 60, "h": 90},
      {"name": "lost", "texture": "nowhere.png", "x": 0, "y": 0, "w": 10, "h": 10},
      {"name": "sheetless", "x": 0, "y": 0, "w": 10, "h": 10}]})");
  auto atlas = SpriteAtlas::Load("Atlases/Meta");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->texture(), nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2);
  auto cat = atlas->GetSprite("cat");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->texture->width, 60);
  EXPECT_EQ(cat->rect, Rect(0, 0, 60, 90));
  // The sprite returned here is a temporary, so once the atlas is gone nothing else holds the
  // ground's sheet, while the cat is still held.
  std::weak_ptr<Texture> ground = atlas->GetSprite("ground")->texture;
  atlas.reset();
  EXPECT_TRUE(ground.expired()) << "the cat does not keep the ground's sheet";
  EXPECT_TRUE(harness->LoggedError("sprite 'lost' has no sheet"));
  EXPECT_TRUE(harness->LoggedError("sprite 'sheetless' has no sheet"));
}
