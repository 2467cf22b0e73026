/*
 * Turns a label's generated lines into tinted quads and keeps the rendered pieces between frames.
 * Draw asks Layout for the placed pieces, and both go through Render, which reads and fills one
 * map keyed by face, style, pixel size, direction, script and text. Layout works in the label's
 * local units with y pointing up, while Render measures in whole output pixels, so each
 * measurement is scaled back by font size over pixel size. EndFrame advances the counter that
 * dates each rendering and evicts the stale ones.
 */
#include "engine/backend/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/FontChain.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr uint64_t kUnusedFrames = 240;
constexpr float kSlack = 0.01f;
constexpr float kSizeStep = 1.06f;
constexpr int kExactSizesUpTo = 24;

// A line is judged by its bottom edge: with the area ending at -50, a line with top -30 and height
// 20 shows, and one of height 21 does not. Draw and Layout share this test, which keeps their line
// indices in step.
bool LineVisible(const Text& text, const TextLine& line, const Rect& area) {
  return text.verticalOverflow() == VerticalWrapMode::Overflow ||
         line.top - line.height >= area.yMin() - kSlack;
}

// The largest run sets the size for the whole line; the fallback serves lines without a sized run.
float LineFontSize(const TextLine& line, float fallback) {
  float size = 0;
  for (const TextRun& run : line.runs) size = std::max(size, run.fontSize);
  return size > 0 ? size : fallback;
}
}  // namespace

TextPainter::TextPainter(Painter& painter, FontChain& fonts) : painter_(painter), fonts_(fonts) {}

TextPainter::~TextPainter() {
  for (auto& [key, r] : rendered_) {
    if (r.texture) SDL_DestroyTexture(r.texture);
  }
}

// Up to 24 a size is only rounded. Above that the exponent of 1.06 is rounded: 50 lies 12.6 steps
// above 24, which becomes 13 steps and gives 51 pixels. The result stays between 1 and 1024.
int TextPainter::PixelSize(float size) {
  // Negating the test sends NaN here along with zero and negative sizes.
  if (!(size > 0)) return 1;
  if (size <= kExactSizesUpTo) return std::max(1, static_cast<int>(std::lround(size)));
  const float steps = std::round(std::log(size / kExactSizesUpTo) / std::log(kSizeStep));
  return std::min(1024,
                  static_cast<int>(std::lround(kExactSizesUpTo * std::pow(kSizeStep, steps))));
}

// The first kana or Hangul character decides for the whole label. Text with neither, such as Han
// characters alone, leaves the cjk choice at its default.
FaceChoice TextPainter::ChoiceFor(const Text& text) {
  FaceChoice choice;
  if (!text.font.empty()) choice.preferred = fonts_.FamilyFace(text.font);
  // Han characters take the Japanese or Korean letter forms in text written in those languages.
  for (char32_t c : Utf8::Decode(text.text())) {
    const Script s = Scripts::Of(c);
    if (s == Script::Hiragana || s == Script::Katakana) {
      choice.cjk = fonts_.FamilyFace("NotoSansCJKJP");
      break;
    }
    if (s == Script::Hangul) {
      choice.cjk = fonts_.FamilyFace("NotoSansCJKKR");
      break;
    }
  }
  return choice;
}

// The reference survives later renderings, because an unordered_map does not move its elements on
// insertion, but not an EndFrame that erases the entry. A failed rendering is stored as well, with
// a null texture, so it is not tried again on every frame.
const TextPainter::Rendered& TextPainter::Render(const ShapedPiece& piece, FontStyle style,
                                                 int pixelSize) {
  const int face = piece.face >= 0 ? piece.face : 0;
  std::string key = std::to_string(face) + '|' + std::to_string(static_cast<int>(style)) + '|' +
                    std::to_string(pixelSize) + '|' + (piece.rightToLeft ? 'r' : 'l') +
                    Scripts::Tag(piece.script) + '|' + piece.text;
  auto it = rendered_.find(key);
  if (it == rendered_.end()) {
    Rendered r;
    if (TTF_Font* font = fonts_.Font(face, style, pixelSize)) {
      // Direction and script stay set on the font object, so they are set anew before each
      // rendering.
      TTF_SetFontDirection(font, piece.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      TTF_SetFontScriptName(font, Scripts::Tag(piece.script));
      r.ascent = TTF_FontAscent(font);
      if (SDL_Surface* surface =
              TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255})) {
        r.texture = SDL_CreateTextureFromSurface(painter_.renderer(), surface);
        r.width = surface->w;
        r.height = surface->h;
        SDL_FreeSurface(surface);
        if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
      } else {
        // Only spaces: nothing to draw, but they still take their room.
        TTF_SizeUTF8(font, piece.text.c_str(), &r.width, &r.height);
      }
    }
    it = rendered_.emplace(std::move(key), r).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

std::vector<std::vector<TextPainter::Placed>> TextPainter::Layout(const Text& text,
                                                                  float pixelScale) {
  std::vector<std::vector<Placed>> placedLines;
  const RectTransform* rect = text.rectTransform();
  if (!rect) return placedLines;
  const Rect area = rect->rect();
  const Text::Generated& generated = text.generated();
  const bool asGiven = text.displayOrder();
  const Bidi::Direction paragraph =
      asGiven ? Bidi::Direction::LeftToRight
              : Bidi::ParagraphDirection(TextShaper::Characters(generated.lines));
  const auto ordering = asGiven ? TextShaper::Ordering::AsGiven : TextShaper::Ordering::Bidi;
  const FaceChoice choice = ChoiceFor(text);
  const float alignment = TextAnchors::Horizontal(text.alignment());
  const float ascent = fonts_.Ascent(0), descent = fonts_.Descent(0);
  for (const TextLine& line : generated.lines) {
    if (!LineVisible(text, line, area)) continue;
    const float size = LineFontSize(line, generated.fontSize);
    // Centres the text's height in the line, then goes down by the ascent. With top 0, height 30,
    // size 20, ascent 0.9 and descent 0.3, the text is 24 high, 3 is left above it, and the
    // baseline lies at -3 - 18 = -21.
    const float baseline = line.top - (line.height - (ascent + descent) * size) / 2 - ascent * size;
    std::vector<Placed> placed;
    float total = 0;
    for (const ShapedPiece& piece : TextShaper::Pieces(line, paragraph, fonts_, choice, ordering)) {
      const TextRun& run = line.runs[piece.run];
      const int pixels = PixelSize(run.fontSize * pixelScale);
      const Rendered& r = Render(piece, run.style, pixels);
      // Local units per rendered pixel; it undoes both the output scale and the rounding in
      // PixelSize, so the layout keeps the run's true size.
      const float perPixel = run.fontSize / static_cast<float>(pixels);
      Placed p;
      p.piece = piece;
      p.x = total;
      p.width = static_cast<float>(r.width) * perPixel;
      p.top = baseline + static_cast<float>(r.ascent) * perPixel;
      p.height = static_cast<float>(r.height) * perPixel;
      p.fontSize = run.fontSize;
      total += p.width;
      placed.push_back(std::move(p));
    }
    // The pieces were placed from zero because the total is known only now. A total of 120 in a
    // width of 200 with alignment 0.5 shifts them by 40.
    const float start = line.x + (line.width - total) * alignment;
    for (Placed& p : placed) p.x += start;
    placedLines.push_back(std::move(placed));
  }
  return placedLines;
}

void TextPainter::Draw(const Text& text, const Affine2D& toOutput, Color tint) {
  const Color base = text.ColorForRendering() * tint;
  const float groupAlpha = CanvasGroup::AlphaAt(text.transform());
  const Text::Generated& generated = text.generated();
  const float pixelScale = toOutput.Scale();
  // The visible lines' runs, in order, so that each piece finds its line's colours.
  std::vector<const TextLine*> visible;
  const Rect area = text.rectTransform() ? text.rectTransform()->rect() : Rect();
  for (const TextLine& line : generated.lines) {
    if (LineVisible(text, line, area)) visible.push_back(&line);
  }
  const auto lines = Layout(text, pixelScale);
  for (size_t l = 0; l < lines.size() && l < visible.size(); ++l) {
    for (const Placed& p : lines[l]) {
      const TextRun& run = visible[l]->runs[p.piece.run];
      // The same size and style as in Layout give the same key, so this finds the texture that was
      // measured there.
      const int pixels = PixelSize(p.fontSize * pixelScale);
      const Rendered& r = Render(p.piece, run.style, pixels);
      if (!r.texture) continue;
      Color c = run.hasColor ? run.color * tint : base;
      // A run's own colour replaces the label's rendering colour, so the group's alpha has to be
      // multiplied in here.
      if (run.hasColor) c.a *= groupAlpha;
      if (c.a <= 0) continue;
      const float x0 = p.x, x1 = p.x + p.width, y0 = p.top, y1 = p.top - p.height;
      const std::vector<DrawVertex> quad = {{toOutput.Apply({x0, y0}), c, {0, 0}},
                                            {toOutput.Apply({x1, y0}), c, {1, 0}},
                                            {toOutput.Apply({x1, y1}), c, {1, 1}},
                                            {toOutput.Apply({x0, y1}), c, {0, 1}}};
      painter_.Triangles(r.texture, quad, {0, 1, 2, 0, 2, 3});
    }
  }
}

void TextPainter::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = rendered_.begin(); it != rendered_.end();) {
    // The check runs on every 60th frame only, so a piece goes between 241 and 300 frames after
    // its last use.
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = rendered_.erase(it);
    } else {
      ++it;
    }
  }
}
