#pragma once

#include <cstdint>

namespace levelfile {

// A block of 0xAARRGGBB pixels (alpha ignored); `stride` counts pixels per row.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  std::uint32_t At(int x, int y) const { return pixels[y * stride + x]; }
  PixelView Crop(int x, int y, int cropWidth, int cropHeight) const {
    return {pixels + y * stride + x, cropWidth, cropHeight, stride};
  }
};

// Anti-aliasing and a resampled edge move colours by a few tens of levels; a real edit moves
// them far more, over many pixels.
inline constexpr int kVisibleColourDistance = 48;
inline constexpr int kMinVisiblePixels = 400;

// Pixels whose colours lie further apart than kVisibleColourDistance. Both views are the same
// size.
int CountVisiblyChanged(const PixelView& before, const PixelView& after);

// True when a patch changes its picture enough to be found at 100 % zoom.
bool IsVisibleDifference(const PixelView& before, const PixelView& after);

}  // namespace levelfile
