#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

// A corner of a triangle in output pixels (from the top-left), with its colour and its place in
// the texture.
struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

// Draws triangles with SDL_Renderer, keeping a stack of clip rectangles and of render targets.
// Everything is given in output pixels; while a target is pushed, what is drawn lands in that
// texture as if its top-left corner lay at the target's origin.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  SDL_Renderer* renderer() const { return renderer_; }

  // Starts a frame on the base target (null: the window) of the given size, clipped to clip.
  void BeginFrame(SDL_Texture* baseTarget, int width, int height, const Rect& clip);

  // Untextured when texture is null. Nothing is drawn while the clip is empty.
  void Triangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                 const std::vector<int>& indices);

  // Narrows the clip to its overlap with the rectangle.
  void PushClip(const Rect& rect);
  void PopClip();
  const Rect& clip() const { return states_.back().clip; }
  bool clipEmpty() const { return clip().width <= 0 || clip().height <= 0; }

  // Draws into the texture, whose top-left corner stands for origin, cleared to transparent;
  // the clip is narrowed to the texture's area.
  void PushTarget(SDL_Texture* target, Vector2 origin, Vector2 size);
  void PopTarget();

  // RGBA pixels, rows from the top, of a rectangle of the current target in its own pixels.
  std::vector<uint8_t> Read(int x, int y, int width, int height) const;

 private:
  struct State {
    SDL_Texture* target;
    Vector2 origin;
    Rect clip;
  };
  void Apply();

  SDL_Renderer* renderer_;
  std::vector<State> states_{State{nullptr, {}, {}}};
};

// The overlap of two rectangles (empty when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);
