/*
 * Masks are applied on the CPU: Draw renders the mask and the content into two target textures,
 * reads both back, lets Combine merge the bytes, and uploads the outcome to a third texture that
 * is drawn as a quad. The callbacks draw through the same Painter, so they must leave its stack as
 * they found it. Each nesting depth has its own set of textures, because an outer mask's targets
 * are still in use while an inner Draw runs.
 */
#include "engine/backend/sdl/MaskLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/Painter.h"

namespace {
void Destroy(SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
}
}  // namespace

// The textures belong to the painter's renderer, which destroys its textures along with itself, so
// this has to run while that renderer still exists.
MaskLayer::~MaskLayer() {
  for (Targets& t : levels_) {
    Destroy(t.mask);
    Destroy(t.content);
    Destroy(t.result);
  }
}

// The reference returned lasts only until levels_ is resized by a deeper call.
MaskLayer::Targets& MaskLayer::TargetsFor(size_t depth, int width, int height) {
  if (levels_.size() <= depth) levels_.resize(depth + 1);
  Targets& t = levels_[depth];
  // A texture that could not be created stays null, so the next call at this depth tries again.
  if (t.width >= width && t.height >= height && t.mask && t.content && t.result) return t;
  Destroy(t.mask);
  Destroy(t.content);
  Destroy(t.result);
  // Sizes only grow, each dimension by itself: 200x50 followed by a request for 100x80 gives
  // 200x80.
  t.width = std::max(width, t.width);
  t.height = std::max(height, t.height);
  SDL_Renderer* r = painter_.renderer();
  t.mask =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
  t.content =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
  // Filled from memory instead of drawn into, hence streaming; its format matches the byte order
  // that Painter::Read returns and Combine writes.
  t.result = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, t.width,
                               t.height);
  for (SDL_Texture* texture : {t.mask, t.content, t.result}) {
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  return t;
}

// With content alpha 128, premultiplied red 64 and mask alpha 128 kept inside, alpha becomes (128
// * 128 + 127) / 255 = 64 and red (64 * 255 + 64) / 128 = 128. The mask must hold at least as many
// bytes as the content.
void MaskLayer::Combine(const std::vector<uint8_t>& content, const std::vector<uint8_t>& mask,
                        Keep keep, float cutoff, std::vector<uint8_t>& out) {
  out.resize(content.size());
  // Rounding up keeps the comparison exact in whole alpha steps: cutoff 0.5 gives 127.5, so 128 is
  // the first alpha that covers. The value -1 leaves the mask's alpha graded.
  const int threshold = cutoff < 0 ? -1 : static_cast<int>(std::ceil(cutoff * 255.f));
  for (size_t i = 0; i + 3 < content.size(); i += 4) {
    int covered = mask[i + 3];
    if (threshold >= 0) covered = covered >= threshold ? 255 : 0;
    const int kept = keep == Keep::Inside ? covered : 255 - covered;
    const int alpha = content[i + 3];
    out[i + 3] = static_cast<uint8_t>((alpha * kept + 127) / 255);
    // Colour is divided by the content's own alpha, not the masked one, so the mask fades a pixel
    // without changing its hue. The cap catches channels that rounding left above alpha, and zero
    // alpha would divide by zero.
    for (int c = 0; c < 3; ++c) {
      out[i + c] =
          alpha > 0
              ? static_cast<uint8_t>(std::min(255, (content[i + c] * 255 + alpha / 2) / alpha))
              : 0;
    }
  }
}

void MaskLayer::Draw(const Rect& box, Keep keep, float cutoff,
                     const std::function<void()>& drawMask,
                     const std::function<void()>& drawContent) {
  const Rect clip = painter_.clip();
  const Rect inClip = Intersect(box, clip);
  // Whole pixels, so that what is read back lines up with the output's pixels.
  const float x0 = std::floor(inClip.xMin()), y0 = std::floor(inClip.yMin());
  const float x1 = std::ceil(inClip.xMax()), y1 = std::ceil(inClip.yMax());
  const Rect area =
      inClip.width > 0 && inClip.height > 0 ? Rect::MinMaxRect(x0, y0, x1, y1) : Rect(x0, y0, 0, 0);
  if (keep == Keep::Outside) {
    if (area.width <= 0 || area.height <= 0) {
      drawContent();  // the mask is out of view: nothing is cut
      return;
    }
    // The top and bottom bands span the clip's width and the side bands only the box's height, so
    // they do not overlap and translucent content is not blended twice. drawContent can therefore
    // run up to five times in one call.
    const Rect bands[4] = {Rect::MinMaxRect(clip.xMin(), clip.yMin(), clip.xMax(), area.yMin()),
                           Rect::MinMaxRect(clip.xMin(), area.yMax(), clip.xMax(), clip.yMax()),
                           Rect::MinMaxRect(clip.xMin(), area.yMin(), area.xMin(), area.yMax()),
                           Rect::MinMaxRect(area.xMax(), area.yMin(), clip.xMax(), area.yMax())};
    for (const Rect& band : bands) {
      if (band.width <= 0 || band.height <= 0) continue;
      painter_.PushClip(band);
      drawContent();
      painter_.PopClip();
    }
  }
  if (area.width <= 0 || area.height <= 0) return;
  const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
  // Copies of the pointers: nested masks may grow the list of levels.
  const Targets t = TargetsFor(depth_, w, h);
  if (!t.mask || !t.content || !t.result) return;
  // Raised while the callbacks run, so that a nested Draw takes the next level's textures instead
  // of overwriting these.
  ++depth_;
  painter_.PushTarget(t.mask, area.min(), area.size());
  drawMask();
  // Read works on the current target, so it has to come before PopTarget.
  const std::vector<uint8_t> mask = painter_.Read(0, 0, w, h);
  painter_.PopTarget();
  painter_.PushTarget(t.content, area.min(), area.size());
  drawContent();
  const std::vector<uint8_t> content = painter_.Read(0, 0, w, h);
  painter_.PopTarget();
  --depth_;
  // combined_ is shared by all depths; it is filled only after both callbacks, when nested calls
  // have finished with it.
  Combine(content, mask, keep, cutoff, combined_);
  const SDL_Rect region{0, 0, w, h};
  SDL_UpdateTexture(t.result, &region, combined_.data(), w * 4);
  // The textures may be larger than the area, so only the used corner is mapped: 100 pixels of a
  // 200 pixel width give u = 0.5.
  const float u = static_cast<float>(w) / static_cast<float>(t.width);
  const float v = static_cast<float>(h) / static_cast<float>(t.height);
  const Color white = Color::white();
  painter_.Triangles(t.result,
                     {{{area.xMin(), area.yMin()}, white, {0, 0}},
                      {{area.xMax(), area.yMin()}, white, {u, 0}},
                      {{area.xMax(), area.yMax()}, white, {u, v}},
                      {{area.xMin(), area.yMax()}, white, {0, v}}},
                     {0, 1, 2, 0, 2, 3});
}
