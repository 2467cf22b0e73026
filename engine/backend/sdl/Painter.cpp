/*
 * Turns triangles in output pixels into SDL geometry under a stack of states, each holding a
 * target, its origin and a clip. Pushing copies the top state and changes the copy, popping
 * returns to the one below, and Apply hands the top clip to SDL after each change. Clips and
 * targets share one stack, so pops must mirror the pushes in reverse order.
 */
#include "engine/backend/sdl/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
// Clamping first keeps the cast in range; 0.5 gives 127.5 and rounds to 128.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}
}  // namespace

// Rectangles that merely touch count as apart, and the result then has zero size, never a negative
// one.
Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
  const float xMax = std::min(a.xMax(), b.xMax()), yMax = std::min(a.yMax(), b.yMax());
  if (xMax <= xMin || yMax <= yMin) return {xMin, yMin, 0, 0};
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Replaces the whole stack, so pushes left over from an earlier frame are dropped, and clears to
// opaque black.
void Painter::BeginFrame(SDL_Texture* baseTarget, int width, int height, const Rect& clip) {
  states_.assign(1, State{baseTarget, {}, Intersect(clip, Rect(0, 0, width, height))});
  SDL_SetRenderTarget(renderer_, baseTarget);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Untextured triangles blend by the draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Apply();
}

// Rounds outwards: a clip from 110.4 to 120.2 with origin 100 becomes 10 to 21, 11 pixels wide.
void Painter::Apply() {
  const State& s = states_.back();
  // Whole pixels that the clip covers, in the target's own coordinates.
  const int x0 = static_cast<int>(std::floor(s.clip.xMin() - s.origin.x));
  const int y0 = static_cast<int>(std::floor(s.clip.yMin() - s.origin.y));
  const int x1 = static_cast<int>(std::ceil(s.clip.xMax() - s.origin.x));
  const int y1 = static_cast<int>(std::ceil(s.clip.yMax() - s.origin.y));
  const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Painter::Triangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                        const std::vector<int>& indices) {
  // An empty clip at a fractional place such as 10.5 still rounds out to one pixel in Apply, so
  // emptiness is tested here on the unrounded clip.
  if (vertices.empty() || indices.empty() || clipEmpty()) return;
  const Vector2 origin = states_.back().origin;
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const DrawVertex& v : vertices) {
    converted.push_back(
        {{v.position.x - origin.x, v.position.y - origin.y},
         {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
         {v.uv.x, v.uv.y}});
  }
  SDL_RenderGeometry(renderer_, texture, converted.data(), static_cast<int>(converted.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// A state is pushed even when nothing overlaps, so each PushClip still needs its PopClip.
void Painter::PushClip(const Rect& rect) {
  State s = states_.back();
  s.clip = Intersect(s.clip, rect);
  states_.push_back(s);
  Apply();
}

void Painter::PopClip() {
  // The bottom state stays, since clip() and Apply read the top of the stack unconditionally.
  if (states_.size() > 1) states_.pop_back();
  Apply();
}

void Painter::PushTarget(SDL_Texture* target, Vector2 origin, Vector2 size) {
  State s = states_.back();
  s.target = target;
  s.origin = origin;
  // The clip remains in output pixels; only Apply and Triangles subtract the origin.
  s.clip = Intersect(s.clip, Rect(origin.x, origin.y, size.x, size.y));
  states_.push_back(s);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Untextured triangles blend by the draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Apply();
}

void Painter::PopTarget() {
  if (states_.size() > 1) states_.pop_back();
  // The target is switched before Apply because the clip rectangle is given in the restored
  // target's coordinates.
  SDL_SetRenderTarget(renderer_, states_.back().target);
  Apply();
}

std::vector<uint8_t> Painter::Read(int x, int y, int width, int height) const {
  std::vector<uint8_t> pixels(static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4);
  if (pixels.empty()) return pixels;
  const SDL_Rect rect{x, y, width, height};
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) !=
      0) {
    // A failed read yields transparent black pixels of the full size, so callers can index the
    // result without checking for an error.
    std::fill(pixels.begin(), pixels.end(), 0);
  }
  return pixels;
}
