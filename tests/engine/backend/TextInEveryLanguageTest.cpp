/*
 * Checks that the localized texts can be drawn with the backend's fonts: characters have a face,
 * laid-out pieces use faces that provide them, and the captured pixels show a line of plausible
 * width running in the right direction. The tables are read from the asset folder and keyed by
 * language code. Tests put labels under the root canvas, ask TextPainter for the pieces from left
 * to right, and scan the captured frame inside each label's box. Screen rectangles count y upwards
 * while frame rows count downwards, so the scans flip y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/Script.h"
#include "engine/backend/sdl/TextPainter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/GlyphWidthModel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "support/SdlEngine.h"

namespace {
// Every language's text table, by its code ("AR", "PT-BR", ...): id -> text.
std::map<std::string, std::map<std::string, std::string>> TextTables() {
  std::map<std::string, std::map<std::string, std::string>> tables;
  for (const auto& entry :
       std::filesystem::directory_iterator(TestPaths::Assets() / "Resources" / "Localization")) {
    const std::string name = entry.path().stem().string();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // other files in the folder are skipped.
    if (name.rfind("text_", 0) != 0 || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json rows = nlohmann::json::parse(in);
    // Drops the five characters of "text_", so text_PT-BR.json is stored under "PT-BR".
    auto& table = tables[name.substr(5)];
    for (const auto& row : rows)
      table[row.at("id").get<std::string>()] = row.at("text").get<std::string>();
  }
  return tables;
}

// Pads to at least four digits, so U'ม' gives U+0E21. Even eight digits need only 11 bytes with
// the prefix and the terminator.
std::string Hex(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// The limits rule out white, where all channels are high, and even mixes of red and blue, so no
// pixel counts as both colours.
bool IsRed(Color c) { return c.r > 0.5f && c.g < 0.35f && c.b < 0.35f; }
bool IsBlue(Color c) { return c.b > 0.5f && c.r < 0.35f && c.g < 0.35f; }

class TextInEveryLanguageTest : public ::testing::Test {
 protected:
  SdlEngine engine{SdlEngine::Offscreen()};
  Canvas* canvas = UiTree::RootCanvas();
  FontChain& fonts() { return engine.backend().fonts(); }

  Text* Label(const std::string& text, Vector2 anchoredPosition, Vector2 size, float fontSize) {
    RectTransform* rect = UiTree::Rect("Label", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                       anchoredPosition, size);
    Text* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Keeps a text on one line even when it is wider than its box; the best-fit test switches back
    // to wrapping.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    return label;
  }
};

TEST_F(TextInEveryLanguageTest, EveryCharacterOfEveryLanguageHasAFace) {
  EXPECT_TRUE(fonts().missingFamilies().empty());
  const auto tables = TextTables();
  // Guards the loop below, which would pass without checking anything if no tables were found.
  // Adding a language means raising this number.
  EXPECT_EQ(tables.size(), 23u);
  for (const auto& [language, table] : tables) {
    std::string missing;
    for (const auto& [id, text] : table) {
      for (char32_t c : Utf8::Decode(text)) {
        // Control characters such as line breaks, and characters that are invisible by default,
        // need no glyph and therefore no face.
        if (c < 0x20 || Scripts::IsDefaultIgnorable(c)) continue;
        if (fonts().FaceFor(c) < 0 && missing.find(Hex(c)) == std::string::npos) {
          missing += " " + Hex(c) + " (in '" + id + "')";
        }
      }
    }
    EXPECT_TRUE(missing.empty()) << language << " has characters no font draws:" << missing;
  }
}

TEST_F(TextInEveryLanguageTest, OneLineInEachLanguageDrawsEveryGlyph) {
  const auto tables = TextTables();
  std::vector<std::pair<std::string, Text*>> labels;
  // The 23 rows run from 900 down to 900 - 22 * 78 = -816. Each box is 76 high, which leaves a gap
  // of 2, so the boxes scanned below do not overlap.
  float y = 900;
  for (const auto& [language, table] : tables) {
    labels.emplace_back(language, Label(table.at("levels_soon_title"), {0, y}, {1040, 76}, 44));
    y -= 78;
  }
  const auto shot = TestPaths::BinaryDir() / "test-artifacts" / "engine_backend" / "languages.png";
  const PixelImage& frame = engine.Capture(shot);
  for (const auto& [language, label] : labels) {
    // Each character went to a face that has it: no missing-glyph boxes.
    for (const auto& line : engine.backend().textPainter().Layout(*label, 1)) {
      for (const auto& placed : line) {
        EXPECT_GE(placed.piece.face, 0) << language << ": '" << placed.piece.text << "'";
        if (placed.piece.face >= 0) {
          for (char32_t c : Utf8::Decode(placed.piece.text)) {
            if (c < 0x20 || Scripts::IsDefaultIgnorable(c)) continue;
            EXPECT_TRUE(fonts().Provides(placed.piece.face, c))
                << language << ": " << Hex(c) << " drawn with "
                << fonts().FaceName(placed.piece.face);
          }
        }
      }
    }
    // And the line left ink across most of the width it was laid out to take.
    const Rect box = label->rectTransform()->ScreenRect();
    const float laidOut = label->generated().width;
    // The bounds start inside out, so the first inked pixel sets both; with no ink the width comes
    // out negative and fails the checks too.
    int inkLeft = frame.width, inkRight = -1, inked = 0;
    // With a frame 1920 high, a box whose top is at y = 1000 starts at row 920.
    for (int py = frame.height - static_cast<int>(box.yMax());
         py < frame.height - static_cast<int>(box.yMin()); ++py) {
      for (int px = static_cast<int>(box.xMin()); px < static_cast<int>(box.xMax()); ++px) {
        const Color c = frame.At(px, py);
        // White adds up to 3, so pixels below half of that, the background and faint glyph edges,
        // do not count as ink.
        if (c.r + c.g + c.b < 1.5f) continue;
        ++inked;
        inkLeft = std::min(inkLeft, px);
        inkRight = std::max(inkRight, px);
      }
    }
    EXPECT_GT(inked, 300) << language << " drew (almost) nothing";
    // Ink rarely fills the laid-out width exactly, as glyphs have space at their sides, hence the
    // loose range: a line laid out 500 wide must show more than 350 and less than 600.
    EXPECT_GT(inkRight - inkLeft, laidOut * 0.7f) << language << " drew too narrow a line";
    EXPECT_LT(inkRight - inkLeft, laidOut * 1.2f) << language << " drew too wide a line";
  }
  std::cout << "The 23 languages drawn: " << shot.string() << "\n";
}

TEST_F(TextInEveryLanguageTest, RightToLeftLanguagesStartAtTheRightEnd) {
  const auto tables = TextTables();
  struct Case {
    std::string language;
    bool rightToLeft;
  } cases[] = {{"AR", true}, {"HE", true}, {"EN", false}, {"RU", false}};
  float y = 600;
  for (const Case& c : cases) {
    const std::string line = tables.at(c.language).at("levels_soon_title");
    // The first word in red, the rest in the label's blue.
    const size_t space = line.find(' ');
    // Without a space the second substr below would throw, so the test stops here first.
    ASSERT_NE(space, std::string::npos);
    Text* label = Label("<color=#FF0000>" + line.substr(0, space) + "</color>" + line.substr(space),
                        {0, y}, {1000, 100}, 60);
    label->color = {0, 0, 1, 1};
    y -= 150;

    const auto placedLines = engine.backend().textPainter().Layout(*label, 1);
    ASSERT_EQ(placedLines.size(), 1u);
    const auto& pieces = placedLines[0];
    // Pieces are ordered as seen from left to right, but firstCharacter refers to the logical
    // text, so this finds where the start of the sentence ended up.
    const auto first = std::find_if(pieces.begin(), pieces.end(),
                                    [](const auto& p) { return p.piece.firstCharacter == 0; });
    ASSERT_NE(first, pieces.end());
    EXPECT_EQ(first->piece.rightToLeft, c.rightToLeft) << c.language;
    // The first logical character's piece is the rightmost in a right-to-left line.
    if (c.rightToLeft) {
      EXPECT_EQ(first, pieces.end() - 1) << c.language;
    } else {
      EXPECT_EQ(first, pieces.begin()) << c.language;
    }

    const PixelImage& frame = engine.Capture();
    const Rect box = label->rectTransform()->ScreenRect();
    // Sums of x, divided by the counts below to give each colour's mean position. Labels of
    // earlier cases stay in the scene, but rows are 150 apart and 100 high, so this box holds one
    // line.
    double redX = 0, blueX = 0;
    int reds = 0, blues = 0;
    for (int py = frame.height - static_cast<int>(box.yMax());
         py < frame.height - static_cast<int>(box.yMin()); ++py) {
      for (int px = static_cast<int>(box.xMin()); px < static_cast<int>(box.xMax()); ++px) {
        const Color color = frame.At(px, py);
        if (IsRed(color)) redX += px, ++reds;
        if (IsBlue(color)) blueX += px, ++blues;
      }
    }
    // Enough pixels for a meaningful mean, and no division by zero.
    ASSERT_GT(reds, 50) << c.language;
    ASSERT_GT(blues, 50) << c.language;
    if (c.rightToLeft) {
      EXPECT_GT(redX / reds, blueX / blues) << c.language << ": the first word is not on the right";
    } else {
      EXPECT_LT(redX / reds, blueX / blues) << c.language << ": the first word is not on the left";
    }
  }
}

TEST_F(TextInEveryLanguageTest, BestFitMeasuresWithTheRealFontsSoTheDrawnLineFits) {
  // Real glyphs differ in width, which the font-free model ignores.
  const TextMeasurer& measurer = engine.backend().textMeasurer();
  EXPECT_LT(measurer.Advance(U'i', 40, FontStyle::Normal),
            measurer.Advance(U'W', 40, FontStyle::Normal));
  EXPECT_NE(measurer.Advance(U'W', 40, FontStyle::Normal),
            GlyphWidthModel::Shared().Advance(U'W', 40, FontStyle::Normal));
  EXPECT_GT(measurer.Advance(U'ม', 40, FontStyle::Bold), 0);

  const auto tables = TextTables();
  for (const std::string language : {"DE", "RU", "TH", "HI", "JA", "AR", "VI"}) {
    Text* label = Label(tables.at(language).at("levels_soon_text"), {0, 0}, {300, 60}, 40);
    // Under wrapping the width of 300 limits the lines, which gives best fit something to shrink
    // for.
    label->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(8);
    label->SetResizeTextMaxSize(60);
    engine.Step();
    // The maximum of 60 would allow growth, so a size below the 40 set on the label shows that
    // fitting really reduced it.
    EXPECT_LT(label->fontSizeUsed(), 40) << language;
    for (const auto& line : engine.backend().textPainter().Layout(*label, 1)) {
      float width = 0;
      for (const auto& placed : line) width += placed.width;
      // Allows 3 percent over the label, 309 for a width of 300.
      EXPECT_LE(width, 300 * 1.03f) << language << " drew past its label";
    }
    // The next language's label goes to the same spot, so this one is removed first.
    DestroyImmediate(label->gameObject());
  }
}
}  // namespace
