/*
 * Checks what the art generator leaves on disk and how it behaves when run. Most tests read the
 * folder the build already generated: they parse an atlas or area JSON, open the PNG it names
 * through Image, and compare the described rectangles with sizes and opaque pixel counts taken
 * from the picture. The area tests walk areas.json, the same description the tool is given, so the
 * expected layers come from the source and not from the output. The last three tests run the tool
 * themselves through RunArtGen in fresh folders and judge its exit code, its error log and the
 * files it wrote.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// These names are the test parameters, the file stems of the .json and .png, and the keys looked
// up in the table of required sprites. A name added here also needs an entry in that table,
// because its at() throws for an unknown key.
const char* const kAtlasNames[] = {"UI", "Logo", "Meta", "Tutorial"};
constexpr int kMaxSheetSide = 4096;
constexpr int kIconSize = 192;

// A PNG read back with cairo: premultiplied ARGB, alpha in the top byte.
class Image {
 public:
  // Cairo hands back a surface object even when the file is missing or is not a PNG; the failure
  // sits in its status. Construction therefore does not report it, and a test has to assert
  // Loaded() before it trusts sizes or pixels.
  explicit Image(const fs::path& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy) {}

  bool Loaded() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }
  // The stride is in bytes, so y * stride is added to the byte pointer before the cast, and x then
  // steps in whole 32-bit pixels. Rows may be padded, which is why width * 4 would not do. The
  // coordinates are not checked and must lie inside the image.
  std::uint32_t Pixel(int x, int y) const {
    const auto* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
  }
  // The pixel is unsigned, so the shift brings in zeros and the result is 0 to 255: 0x80402010
  // gives 0x80, which is 128.
  int Alpha(int x, int y) const { return static_cast<int>(Pixel(x, y) >> 24); }
  // The pointer is lent and Image still owns the surface. Drawing through it changes the pixels
  // that later Pixel calls return, which the layer test uses to build up a scene.
  cairo_surface_t* Get() const { return surface_.get(); }

  // Pixels more opaque than a faint anti-aliasing fringe, inside (x, y, w, h).
  int CountOpaque(int x, int y, int w, int h) const {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
      // The comparison adds 1 or 0. Alpha 8 is not counted and alpha 9 is. The rectangle has to
      // lie inside the image, as Pixel does no clipping.
      for (int column = x; column < x + w; ++column) count += Alpha(column, row) > 8;
    }
    return count;
  }

 private:
  // Cairo surfaces are reference counted and must be released with cairo_surface_destroy, also
  // when loading failed. The unique_ptr does that and makes Image impossible to copy.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

struct Rect {
  int x, y, w, h;
  // Right and bottom edges are exclusive, so sprites that merely touch are apart. With x 0, w 10
  // beside x 10, the test 10 < 0 + 10 is false and there is no overlap.
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// The last argument switches parse exceptions off. A missing or malformed file gives a discarded
// value, for which is_object() is false, so tests assert that before looking anything up.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file, nullptr, false);
}

fs::path AtlasDir(const fs::path& generated) { return generated / "Resources" / "Atlases"; }
fs::path AreaDir(const fs::path& generated, int index) {
  return generated / "Resources" / "Meta" / ("Area" + std::to_string(index));
}
fs::path AreasSource() { return TestPaths::Assets() / "meta" / "areas.json"; }

// Binary mode keeps the bytes exact, which the comparison of two runs depends on. A file that
// cannot be opened gives an empty string and no error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Keys are paths relative to the root, so two trees in different folders can be compared name by
// name.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    }
  }
  return files;
}

struct ToolRun {
  int exitCode;
  std::string log;
};

// Runs the tool as the build does, its error output kept for the checks.
ToolRun RunArtGen(const fs::path& out, const fs::path& areas) {
  // The shell opens the log before it starts the tool, so the output folder must already exist.
  // The log also becomes one more file in that folder, and a test comparing whole folders has to
  // remove it.
  const fs::path log = out / "artgen.log";
  // Single quotes keep a path with spaces in one argument. The broken-description test needs this,
  // as it puts case names such as "unknown sound" into its folder names.
  const std::string command = "'" + std::string(QUILLANE_ARTGEN) + "' '" + out.string() + "' '" +
                              areas.string() + "' 2> '" + log.string() + "'";
  // std::system returns a wait status and not the exit code itself; on Linux an exit code of 1
  // arrives as 256, and WEXITSTATUS turns it back into 1.
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadBytes(log)};
}

// The parameter is the atlas name, so every atlas is a test of its own and a broken one does not
// hide the results of the rest.
class AtlasTest : public ::testing::TestWithParam<const char*> {
 protected:
  fs::path JsonPath() const { return AtlasDir(TestPaths::Generated()) / (Name() + ".json"); }
  std::string Name() const { return GetParam(); }
};

}  // namespace

TEST_P(AtlasTest, DescribesItsSheetWithEverySpriteInsideAndApart) {
  const nlohmann::json atlas = ReadJson(JsonPath());
  ASSERT_TRUE(atlas.is_object()) << JsonPath();
  // Using value() with a default lets a missing key fail the comparison, where a throwing lookup
  // would end the test with a less helpful message.
  EXPECT_EQ(atlas.value("texture", ""), Name() + ".png");
  const Image sheet(AtlasDir(TestPaths::Generated()) / (Name() + ".png"));
  ASSERT_TRUE(sheet.Loaded());
  EXPECT_EQ(atlas.value("width", 0), sheet.Width());
  EXPECT_EQ(atlas.value("height", 0), sheet.Height());
  EXPECT_LE(sheet.Width(), kMaxSheetSide);
  EXPECT_LE(sheet.Height(), kMaxSheetSide);
  ASSERT_TRUE(atlas["sprites"].is_array());
  ASSERT_FALSE(atlas["sprites"].empty());
  std::vector<Rect> placed;
  for (const auto& sprite : atlas["sprites"]) {
    const std::string name = sprite.value("name", "");
    SCOPED_TRACE(name);
    // The defaults are chosen to fail: a missing x or y becomes -1 and a missing w or h becomes 0,
    // and the assertions below refuse both. A default of 0 for x would let an incomplete entry
    // pass as a sprite at the left edge.
    const Rect r{sprite.value("x", -1), sprite.value("y", -1), sprite.value("w", 0),
                 sprite.value("h", 0)};
    ASSERT_GE(r.x, 0);
    ASSERT_GE(r.y, 0);
    ASSERT_GT(r.w, 0);
    ASSERT_GT(r.h, 0);
    // These bounds must be fatal assertions and come before CountOpaque, which would otherwise
    // read pixels beyond the sheet.
    ASSERT_LE(r.x + r.w, sheet.Width());
    ASSERT_LE(r.y + r.h, sheet.Height());
    // Comparing with the sprites placed so far tests each pair once; the new one joins the list
    // afterwards so that it is not compared with itself.
    for (const Rect& other : placed) EXPECT_FALSE(r.Overlaps(other));
    placed.push_back(r);
    EXPECT_GT(sheet.CountOpaque(r.x, r.y, r.w, r.h), 0) << "the sprite is empty";
    const auto pivot = sprite.value("pivot", std::vector<double>{});
    // The size is asserted because the loop alone would accept an empty or missing pivot without
    // checking anything.
    ASSERT_EQ(pivot.size(), 2u);
    for (double p : pivot) {
      EXPECT_GE(p, 0.0);
      EXPECT_LE(p, 1.0);
    }
    // left, bottom, right, top: a stretchable middle must remain.
    const auto border = sprite.value("border", std::vector<int>{});
    ASSERT_EQ(border.size(), 4u);
    // Entries 0 and 2 are taken across the width, 1 and 3 across the height. The comparison is
    // strict: 20 + 20 in a sprite 40 wide leaves no middle and fails.
    EXPECT_LT(border[0] + border[2], r.w);
    EXPECT_LT(border[1] + border[3], r.h);
    for (int b : border) EXPECT_GE(b, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Atlases, AtlasTest, ::testing::ValuesIn(kAtlasNames));

TEST(ArtGenTest, TheInterfaceFindsEverySpriteItNeedsOnceAcrossTheAtlases) {
  // The table is a minimum. An atlas may hold further sprites, and only a missing name fails.
  const std::map<std::string, std::vector<std::string>> required = {
      {"UI",
       {"button_primary",
        "button_primary_pressed",
        "button_secondary",
        "button_secondary_pressed",
        "button_round",
        "button_round_pressed",
        "button_close",
        "button_close_pressed",
        "button_back",
        "button_back_pressed",
        "panel_window",
        "panel_inner",
        "panel_header",
        "top_bar",
        "bottom_bar",
        "heart_full",
        "heart_empty",
        "checkmark_off",
        "checkmark_on",
        "found_circle",
        "hint_circle",
        "hint_star",
        "star_big",
        "star_small",
        "star_counter",
        "miss_mark",
        "hint_button",
        "hint_button_face",
        "hint_button_face_ad",
        "badge",
        "badge_ad",
        "lamp",
        "rate_star_empty",
        "rate_star_full",
        "progress_back",
        "progress_fill",
        "spinner",
        "toggle_on",
        "toggle_off",
        "sparkle",
        "particle_dot",
        "icon_settings",
        "icon_sound_on",
        "icon_sound_off",
        "icon_music_on",
        "icon_music_off",
        "icon_vibration_on",
        "icon_vibration_off",
        "icon_home",
        "icon_restart",
        "icon_play",
        "icon_language",
        "icon_mail",
        "icon_no_connection",
        "icon_lock",
        "icon_hard_level",
        "icon_area_list"}},
      {"Logo", {"logo"}},
      {"Meta",
       {"chest_closed", "chest_open", "chest_lid", "chest_base", "goal_card", "goal_icon_slot",
        "area_card", "area_header_active", "area_header_completed", "area_header_blocked",
        "area_coming_soon", "chest_hint_bubble", "hint_reward"}},
      {"Tutorial",
       {"hand_point", "hand_press", "hand_pinch_open", "hand_pinch_closed", "circle_mask",
        "marks_mask"}}};
  // One set spans all the atlases, so a name used in both UI and Meta is caught as well as one
  // repeated within a sheet: insert() reports false in second when the name is already there.
  std::set<std::string> everywhere;
  for (const char* name : kAtlasNames) {
    const nlohmann::json atlas =
        ReadJson(AtlasDir(TestPaths::Generated()) / (std::string(name) + ".json"));
    ASSERT_TRUE(atlas.is_object()) << name;
    // Names are also gathered per atlas, because a sprite that landed in the wrong atlas would
    // still be found in the shared set.
    std::set<std::string> names;
    for (const auto& sprite : atlas["sprites"]) {
      const std::string sprite_name = sprite.value("name", "");
      EXPECT_TRUE(everywhere.insert(sprite_name).second) << sprite_name << " is listed twice";
      names.insert(sprite_name);
    }
    for (const std::string& needed : required.at(name)) {
      EXPECT_TRUE(names.count(needed)) << name << " lacks " << needed;
    }
  }
}

TEST(ArtGenTest, TheTutorialHandPointsWithItsPivot) {
  const nlohmann::json atlas = ReadJson(AtlasDir(TestPaths::Generated()) / "Tutorial.json");
  const Image sheet(AtlasDir(TestPaths::Generated()) / "Tutorial.png");
  ASSERT_TRUE(sheet.Loaded());
  for (const auto& sprite : atlas["sprites"]) {
    if (sprite["name"] != "hand_point") continue;
    // The pivot, measured from the bottom left, sits on the fingertip: solid hand right under it.
    const int x = sprite["x"].get<int>() +
                  static_cast<int>(sprite["pivot"][0].get<double>() * sprite["w"].get<int>());
    // Image rows count downwards while the pivot counts upwards, so its height is flipped. A pivot
    // y of 0.75 in a sprite 200 high gives (1 - 0.75) * 200 = 50 rows below the sprite's top.
    const int y = sprite["y"].get<int>() +
                  static_cast<int>((1 - sprite["pivot"][1].get<double>()) * sprite["h"].get<int>());
    // Of the 144 pixels in the 12 by 12 square starting at the tip, more than 100 must be opaque,
    // which leaves room for a rounded finger.
    EXPECT_GT(sheet.CountOpaque(x - 6, y, 12, 12), 100);
    // This window covers rows y - 16 to y - 7 and must be empty. The six rows between it and the
    // tip are left unchecked, so a soft edge or a rounded position does no harm.
    EXPECT_EQ(sheet.CountOpaque(x - 6, y - 16, 12, 10), 0);
    // Returning here ends the test with success, so the failure after the loop is reached only
    // when no sprite has the name.
    return;
  }
  FAIL() << "no hand_point";
}

// One sprite of an area's atlas, by name.
nlohmann::json SpriteOf(const nlohmann::json& atlas, const std::string& name) {
  for (const auto& sprite : atlas["sprites"]) {
    if (sprite.value("name", "") == name) return sprite;
  }
  // Null becomes a JSON null, so callers can detect a missing sprite with is_object(), just as
  // they do for an unreadable file.
  return nullptr;
}

TEST(ArtGenTest, EveryAreaHasItsBackgroundLayersIconsAndThumbnails) {
  const nlohmann::json source = ReadJson(AreasSource());
  ASSERT_TRUE(source.is_object());
  const int width = source["canvas"]["width"], height = source["canvas"]["height"];
  // The number of areas is fixed here, so adding one to areas.json means changing this line too.
  ASSERT_EQ(source["areas"].size(), 5u);
  for (const auto& area : source["areas"]) {
    const int index = area["index"];
    SCOPED_TRACE("area " + std::to_string(index));
    const fs::path dir = AreaDir(TestPaths::Generated(), index);
    const Image background(dir / "background.png");
    ASSERT_TRUE(background.Loaded());
    EXPECT_EQ(background.Width(), width);
    EXPECT_EQ(background.Height(), height);
    EXPECT_EQ(background.CountOpaque(0, 0, width, height), width * height)
        << "the background covers the whole canvas";
    const nlohmann::json layers = ReadJson(dir / "Layers.json");
    const nlohmann::json icons = ReadJson(dir / "Icons.json");
    ASSERT_TRUE(layers.is_object());
    ASSERT_TRUE(icons.is_object());
    // The icons share a single sheet named at the top of Icons.json, whereas each layer sprite
    // names a picture of its own.
    const Image iconSheet(dir / icons.value("texture", ""));
    ASSERT_TRUE(iconSheet.Loaded());
    EXPECT_GE(area["layers"].size(), 8u);
    EXPECT_LE(area["layers"].size(), 12u);
    for (const auto& layer : area["layers"]) {
      const std::string id = std::to_string(layer["id"].get<int>());
      SCOPED_TRACE("layer " + id + " " + layer["name"].get<std::string>());
      const nlohmann::json piece = SpriteOf(layers, "layer_" + id);
      ASSERT_TRUE(piece.is_object());
      const Image picture(dir / piece.value("texture", ""));
      ASSERT_TRUE(picture.Loaded());
      EXPECT_EQ(picture.Width(), piece["w"].get<int>());
      EXPECT_EQ(picture.Height(), piece["h"].get<int>());
      // Layer pictures are trimmed, so the sprite records the size of the full canvas in source
      // and the place of its top left corner in offset. Offset plus picture size must stay within
      // that canvas.
      EXPECT_EQ(piece["source"], nlohmann::json({width, height}));
      const int x = piece["offset"][0], y = piece["offset"][1];
      EXPECT_GE(x, 0);
      EXPECT_GE(y, 0);
      EXPECT_LE(x + picture.Width(), width);
      EXPECT_LE(y + picture.Height(), height);
      // The trimmed picture still holds the layer.
      EXPECT_GT(picture.CountOpaque(0, 0, picture.Width(), picture.Height()), 0);
      const nlohmann::json icon = SpriteOf(icons, "icon_" + id);
      ASSERT_TRUE(icon.is_object());
      EXPECT_EQ(icon["w"].get<int>(), kIconSize);
      EXPECT_EQ(icon["h"].get<int>(), kIconSize);
      // The icon must cover more than a twentieth of its square: 192 * 192 / 20 is 1843 pixels in
      // integer division.
      EXPECT_GT(iconSheet.CountOpaque(icon["x"], icon["y"], kIconSize, kIconSize),
                kIconSize * kIconSize / 20);
    }
    for (const char* thumbnail : {"thumbnail.png", "thumbnail_grey.png"}) {
      const Image preview(dir / thumbnail);
      ASSERT_TRUE(preview.Loaded()) << thumbnail;
      EXPECT_GT(preview.Width(), 0);
    }
  }
}

TEST(ArtGenTest, LayersAreMostlyTransparentAndEachVisiblyAddsToTheArea) {
  const nlohmann::json source = ReadJson(AreasSource());
  ASSERT_TRUE(source.is_object());
  for (const auto& area : source["areas"]) {
    const int index = area["index"];
    SCOPED_TRACE("area " + std::to_string(index));
    const fs::path dir = AreaDir(TestPaths::Generated(), index);
    const nlohmann::json layers = ReadJson(dir / "Layers.json");
    // This image is a running scene. It starts as the background and keeps every layer painted so
    // far, so a layer is judged against what lies beneath it in list order and not against the
    // bare background.
    Image built(dir / "background.png");
    ASSERT_TRUE(built.Loaded());
    const int w = built.Width(), h = built.Height();
    cairo_t* cr = cairo_create(built.Get());
    for (const auto& layer : area["layers"]) {
      const std::string id = std::to_string(layer["id"].get<int>());
      SCOPED_TRACE("layer " + id + " " + layer["name"].get<std::string>());
      const nlohmann::json piece = SpriteOf(layers, "layer_" + id);
      ASSERT_TRUE(piece.is_object());
      const Image picture(dir / piece.value("texture", ""));
      ASSERT_TRUE(picture.Loaded());
      const int opaque = picture.CountOpaque(0, 0, picture.Width(), picture.Height());
      // Multiplying before dividing keeps the integer arithmetic exact enough: a canvas of 1000 by
      // 1000 allows fewer than 700000 opaque pixels.
      EXPECT_LT(opaque, w * h * 7 / 10) << "a layer leaves most of the scene to the others";
      std::vector<std::uint32_t> before(static_cast<std::size_t>(w) * h);
      // Cairo may hold back drawing, so the surface is flushed before its memory is read directly,
      // here and again after painting.
      cairo_surface_flush(built.Get());
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) before[static_cast<std::size_t>(y) * w + x] = built.Pixel(x, y);
      }
      // Where the trimmed picture lay on the area's canvas.
      cairo_set_source_surface(cr, picture.Get(), piece["offset"][0].get<int>(),
                               piece["offset"][1].get<int>());
      // The default operator blends the source over the canvas, so transparent parts of the layer
      // leave the scene as it was and do not count as changed.
      cairo_paint(cr);
      cairo_surface_flush(built.Get());
      int changed = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const std::uint32_t a = before[static_cast<std::size_t>(y) * w + x],
                              b = built.Pixel(x, y);
          int difference = 0;
          // The three shifts pick out blue, green and red. Alpha is left out because the scene is
          // meant to be opaque throughout, so it would say nothing about a visible change.
          for (int shift : {0, 8, 16}) {
            difference += std::abs(static_cast<int>((a >> shift) & 0xff) -
                                   static_cast<int>((b >> shift) & 0xff));
          }
          // The limit is on the sum of the channels: a shift of 16 in all three makes 48 and is
          // ignored, while 17, 16 and 16 make 49 and count.
          changed += difference > 48;
        }
      }
      // Even the smallest piece (a cat, a seagull) changes a patch the size of a card icon.
      EXPECT_GT(changed, 3000) << "buying this layer would show no visible change";
    }
    cairo_destroy(cr);
  }
}

TEST(ArtGenTest, TwoRunsWriteTheSameBytes) {
  const fs::path first = TestPaths::FreshDir("artgen-first");
  const fs::path second = TestPaths::FreshDir("artgen-second");
  ASSERT_EQ(RunArtGen(first, AreasSource()).exitCode, 0);
  ASSERT_EQ(RunArtGen(second, AreasSource()).exitCode, 0);
  // The logs come from the shell redirection in RunArtGen and are not art, so they are removed
  // before the folders are compared.
  fs::remove(first / "artgen.log");
  fs::remove(second / "artgen.log");
  const auto a = FilesUnder(first), b = FilesUnder(second);
  ASSERT_FALSE(a.empty());
  // Equal counts, together with every name of the first run being found in the second, mean that
  // both runs wrote the same set of files.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    ASSERT_TRUE(b.count(name)) << name;
    // Comparing inside EXPECT_TRUE makes a mismatch print the file name and not the contents of
    // two PNGs.
    EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
  }
}

TEST(ArtGenTest, ABrokenAreaDescriptionIsReportedAndTheAtlasesAreStillDrawn) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> breakIt;
    const char* logged;
    // The areas still drawn: the description is refused whole, or only the broken area fails.
    bool otherAreasDrawn;
  };
  // The first four faults are expected to stop all areas from being drawn. The last two concern a
  // theme or a layer name in area 4 and should cost that area alone.
  const Case cases[] = {
      {"unknown sound",
       [](nlohmann::json& j) { j["areas"][1]["layers"][3]["sound"] = "BoomSound"; },
       "unknown build sound \"BoomSound\"", false},
      {"ids out of order", [](nlohmann::json& j) { j["areas"][0]["layers"][2]["id"] = 7; },
       "expected 2", false},
      {"needs a later layer",
       [](nlohmann::json& j) { j["areas"][2]["layers"][1]["requires"] = {5}; }, "requires layer 5",
       false},
      {"too few layers",
       [](nlohmann::json& j) { j["areas"][3]["layers"] = nlohmann::json::array(); }, "has 0 layers",
       false},
      {"unknown theme", [](nlohmann::json& j) { j["areas"][4]["theme"] = "moon_base"; },
       "unknown theme \"moon_base\"", true},
      {"unknown layer", [](nlohmann::json& j) { j["areas"][4]["layers"][11]["name"] = "rocket"; },
       "no drawing for the layer \"rocket\"", true},
  };
  const nlohmann::json good = ReadJson(AreasSource());
  ASSERT_TRUE(good.is_object());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path out = TestPaths::FreshDir(std::string("artgen-broken-") + c.what);
    // Each case edits its own copy, so one fault does not carry over into the next.
    nlohmann::json broken = good;
    c.breakIt(broken);
    const fs::path areas = out / "areas.json";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the tool starts.
    std::ofstream(areas) << broken.dump();
    const ToolRun run = RunArtGen(out, areas);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
    for (const char* atlas : kAtlasNames) {
      EXPECT_TRUE(fs::exists(AtlasDir(out) / (std::string(atlas) + ".png"))) << atlas;
    }
    // Area 0 stands for the other areas: in both cases that expect it to be drawn, the fault lies
    // in area 4.
    EXPECT_EQ(fs::exists(AreaDir(out, 0) / "background.png"), c.otherAreasDrawn);
  }
}

TEST(ArtGenTest, AMalformedAreaDescriptionIsReported) {
  const fs::path out = TestPaths::FreshDir("artgen-malformed");
  const fs::path areas = out / "areas.json";
  // The text stops in the middle of an object, so it fails as JSON before any rule about areas can
  // apply.
  std::ofstream(areas) << "{\"canvas\": {\"width\": 1080,";
  const ToolRun run = RunArtGen(out, areas);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.log.find("is malformed"), std::string::npos) << run.log;
  EXPECT_TRUE(fs::exists(AtlasDir(out) / "UI.json"));
}
