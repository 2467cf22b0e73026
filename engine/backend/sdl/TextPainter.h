#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/Affine2D.h"
#include "engine/backend/sdl/TextShaper.h"
#include "engine/core/Color.h"

class FontChain;
class Painter;
class Text;
struct SDL_Texture;

// Draws labels: each visible line is cut into pieces (TextShaper), each piece is shaped and
// rendered by SDL_ttf with HarfBuzz in its script and direction, and the pieces are set side by
// side on a common baseline, the whole line placed by the label's alignment. Rendered pieces are
// kept as white textures, tinted when drawn, until they go unused for a while.
class TextPainter {
 public:
  TextPainter(Painter& painter, FontChain& fonts);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // A piece where it is drawn, in the label's local space.
  struct Placed {
    ShapedPiece piece;
    float x = 0, width = 0;
    float top = 0, height = 0;
    float fontSize = 0;
  };
  // The pieces of each visible line, from left to right, rendered at pixelScale output pixels
  // per local unit.
  std::vector<std::vector<Placed>> Layout(const Text& text, float pixelScale);
  // toOutput maps the label's local space to output pixels; tint multiplies every colour.
  void Draw(const Text& text, const Affine2D& toOutput, Color tint);
  // After each frame: forgets pieces that went unused.
  void EndFrame();

  // Text is rendered at whole pixel sizes, above 24 px on steps of about 6 % (the texture is
  // scaled the rest of the way), so that a label whose size is animated reuses its renderings.
  static int PixelSize(float size);

 private:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int ascent = 0;
    uint64_t lastUsed = 0;
  };
  const Rendered& Render(const ShapedPiece& piece, FontStyle style, int pixelSize);
  FaceChoice ChoiceFor(const Text& text);

  Painter& painter_;
  FontChain& fonts_;
  std::unordered_map<std::string, Rendered> rendered_;
  uint64_t frame_ = 0;
};
