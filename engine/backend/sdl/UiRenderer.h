#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/Affine2D.h"
#include "engine/backend/sdl/CanvasView.h"
#include "engine/backend/sdl/MaskLayer.h"
#include "engine/backend/sdl/TextPainter.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Color.h"

class Canvas;
class FontChain;
class Graphic;
class Image;
struct ImageMesh;
class Painter;
class ParticleSystem;
class Sprite;
class SpriteMask;
class SpriteRenderer;
class Transform;
struct SDL_Texture;

// Draws a frame of the scene: world-space sprites first (by sorting order, with sprite masks),
// then each canvas layer in sorting order, its elements in hierarchy order (children above their
// parents, later siblings above earlier ones); a sprite renderer under a canvas is one of those
// elements, still cut by every sprite mask. Graphics take their colour through canvas groups
// and the skeletons above them; rect masks clip; stencil masks go through MaskLayer, children
// with a NotEqual stencil test showing only outside the mask; particles draw as soft dots.
class UiRenderer {
 public:
  UiRenderer(Painter& painter, FontChain& fonts);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(const CanvasView& view);
  // After each frame: uploads some of the textures queued ahead, lets go of textures and text
  // nobody uses any more.
  void EndFrame();
  void UploadAhead(const std::shared_ptr<Texture>& texture) { textures_.QueueUpload(texture); }

  TextPainter& text() { return text_; }

  // The screen-to-output map of a view as an affine map.
  static Affine2D ViewMatrix(const CanvasView& view);
  // Canvas layers in drawing order: lowest sorting order first; equal orders by scene, then by
  // hierarchy order.
  static std::vector<Canvas*> LayersInDrawingOrder();

 private:
  // Which graphics a pass draws: under a stencil mask, those that show inside it and those that
  // show outside it are drawn in passes of their own.
  enum class Filter { All, Inside, Outside };
  struct VisitState {
    Color tint = Color::white();
    Filter filter = Filter::All;
  };

  void DrawWorld(const Affine2D& view);
  void Visit(Transform& t, const Affine2D& matrix, VisitState state, bool layerRoot);
  void VisitChildren(Transform& t, const Affine2D& matrix, const VisitState& state);
  void DrawMasked(Transform& t, Graphic& maskGraphic, const Affine2D& matrix,
                  const VisitState& state);
  void DrawGraphic(Graphic& graphic, const Affine2D& matrix, const VisitState& state);
  void DrawImage(const Image& image, const Affine2D& matrix, Color color);
  void DrawSpriteRenderer(const SpriteRenderer& renderer, const Affine2D& matrix);
  void DrawSprite(const Sprite& sprite, const Affine2D& matrix, Color color, bool flipX,
                  bool flipY);
  void DrawMesh(SDL_Texture* texture, const ImageMesh& mesh, const Affine2D& matrix, Color color);
  void DrawParticles(const ParticleSystem& system, const Affine2D& matrix, const Affine2D& view,
                     Color color);
  // The output box around a local rectangle.
  static Rect OutputBox(const Rect& local, const Affine2D& matrix);

  Painter& painter_;
  TextureCache textures_;
  TextPainter text_;
  MaskLayer masks_;
  SDL_Texture* dot_ = nullptr;
  Affine2D view_;
  // The sprite masks of this frame.
  std::vector<SpriteMask*> spriteMasks_;
  uint64_t frames_ = 0;
};
