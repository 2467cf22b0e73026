/*
 * Counts the pixels whose red, green and blue values moved further than a set distance, and calls
 * a patch visible once that count reaches the minimum.
 */
#include "game/gameplay/file/DifferenceVisibility.h"

#include <initializer_list>

namespace levelfile {

int CountVisiblyChanged(const PixelView& before, const PixelView& after) {
  // Squares are compared to avoid a root: changes of 30 in all three channels sum to 2700, above
  // 48 * 48 = 2304.
  constexpr int kLimit = kVisibleColourDistance * kVisibleColourDistance;
  int changed = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      const std::uint32_t a = before.At(x, y);
      const std::uint32_t b = after.At(x, y);
      int distance = 0;
      for (int shift : {16, 8, 0}) {
        const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        distance += d * d;
      }
      if (distance > kLimit) ++changed;
    }
  }
  return changed;
}

bool IsVisibleDifference(const PixelView& before, const PixelView& after) {
  return CountVisiblyChanged(before, after) >= kMinVisiblePixels;
}

}  // namespace levelfile
