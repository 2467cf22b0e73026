/*
 * Cuts a laid-out line into pieces that differ in run, face, script or direction level, and
 * returns them in visual order. Pieces first gives each code point its face and script, then
 * settles neutral scripts and levels over the whole line, and only then cuts, so that a style
 * change does not disturb either.
 */
#include "engine/backend/sdl/TextShaper.h"

#include "engine/text/Utf8.h"

namespace {
struct Character {
  char32_t codePoint;
  int run;
  int face;
  Script script;
  int level;
};

// Common characters take the script before them, or the first one after them at the start.
void ResolveNeighbourScripts(std::vector<Character>& characters) {
  Script carried = Script::Common;
  for (Character& c : characters) {
    if (Scripts::TakesNeighbours(c.script)) {
      c.script = carried;
    } else {
      carried = c.script;
    }
  }
  for (size_t i = characters.size(); i-- > 0;) {
    if (Scripts::TakesNeighbours(characters[i].script)) {
      characters[i].script = carried;
    } else {
      carried = characters[i].script;
    }
  }
}
}  // namespace

std::u32string TextShaper::Characters(const std::vector<TextLine>& lines) {
  std::u32string all;
  for (const TextLine& line : lines) {
    for (const TextRun& run : line.runs) all += Utf8::Decode(run.text);
    all += U'\n';
  }
  return all;
}

std::vector<ShapedPiece> TextShaper::Pieces(const TextLine& line, Bidi::Direction paragraph,
                                            FontChain& fonts, const FaceChoice& choice,
                                            Ordering ordering) {
  std::vector<Character> characters;
  int previousFace = -1;
  for (size_t r = 0; r < line.runs.size(); ++r) {
    for (char32_t c : Utf8::Decode(line.runs[r].text)) {
      int face = previousFace;
      if (!Scripts::IsDefaultIgnorable(c) || previousFace < 0) {
        face = fonts.FaceFor(c, previousFace, choice);
      }
      characters.push_back({c, static_cast<int>(r), face, Scripts::Of(c), 0});
      // A character without a face does not replace the last good one, which stays the preference
      // for what follows.
      if (face >= 0) previousFace = face;
    }
  }
  if (characters.empty()) return {};
  ResolveNeighbourScripts(characters);
  std::u32string text;
  for (const Character& c : characters) text += c.codePoint;
  const std::vector<int> levels =
      ordering == Ordering::Bidi ? Bidi::Levels(text, paragraph) : std::vector<int>(text.size(), 0);
  // Needs exactly one level per code point; AsGiven supplies zeros, which makes every piece left
  // to right.
  for (size_t i = 0; i < characters.size(); ++i) characters[i].level = levels[i];

  std::vector<ShapedPiece> logical;
  std::vector<int> pieceLevels;
  for (size_t i = 0; i < characters.size(); ++i) {
    const Character& c = characters[i];
    const bool continues =
        i > 0 && characters[i - 1].run == c.run && characters[i - 1].face == c.face &&
        characters[i - 1].script == c.script && characters[i - 1].level == c.level;
    if (!continues) {
      ShapedPiece piece;
      piece.run = c.run;
      piece.face = c.face;
      // Only a line with no definite script still has a neutral one here.
      piece.script = Scripts::TakesNeighbours(c.script) ? Script::Latin : c.script;
      piece.rightToLeft = c.level % 2 == 1;
      piece.firstCharacter = static_cast<int>(i);
      logical.push_back(std::move(piece));
      pieceLevels.push_back(c.level);
    }
    logical.back().text += Utf8::Encode(c.codePoint);
  }
  std::vector<ShapedPiece> visual;
  visual.reserve(logical.size());
  // Each piece is moved out once, so the order must name every index exactly once. Under the
  // bidirectional algorithm, levels 0, 1, 1 read from left to right as pieces 0, 2, 1.
  for (int index : Bidi::VisualOrder(pieceLevels)) visual.push_back(std::move(logical[index]));
  return visual;
}
