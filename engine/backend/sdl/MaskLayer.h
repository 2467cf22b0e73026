#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Rect.h"

class Painter;
struct SDL_Texture;

// Stencil-style masking through render targets, on any SDL renderer: inside the mask's box the
// content and the mask are drawn into targets of their own, read back, and the content is kept
// where the mask covers it (or, to cut holes, where it does not) before it is drawn on. Outside
// the box, content kept inside the mask is cut and content kept outside is drawn as it is.
// Masks may nest.
class MaskLayer {
 public:
  enum class Keep { Inside, Outside };

  explicit MaskLayer(Painter& painter) : painter_(painter) {}
  ~MaskLayer();
  MaskLayer(const MaskLayer&) = delete;
  MaskLayer& operator=(const MaskLayer&) = delete;

  // box is where the mask lies, in output pixels. With cutoff below zero the mask's alpha says how
  // much it covers; otherwise alpha at or above the cutoff covers fully and below it not at all.
  void Draw(const Rect& box, Keep keep, float cutoff, const std::function<void()>& drawMask,
            const std::function<void()>& drawContent);

  // Content (premultiplied, as blending onto a clear target leaves it) kept by the mask's alpha;
  // the result has straight alpha.
  static void Combine(const std::vector<uint8_t>& content, const std::vector<uint8_t>& mask,
                      Keep keep, float cutoff, std::vector<uint8_t>& out);

 private:
  struct Targets {
    SDL_Texture* mask = nullptr;
    SDL_Texture* content = nullptr;
    SDL_Texture* result = nullptr;
    int width = 0, height = 0;
  };
  Targets& TargetsFor(size_t depth, int width, int height);

  Painter& painter_;
  std::vector<Targets> levels_;
  size_t depth_ = 0;
  std::vector<uint8_t> combined_;
};
