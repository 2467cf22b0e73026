#include "tools/artgen/ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace artgen {
namespace {

constexpr int kWidthStep = 64;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

// Fills shelves left to right at a fixed sheet width; returns the height used.
int PlaceAt(int sheetWidth, const std::vector<PixelBox>& sizes, const std::vector<int>& order,
            int padding, std::vector<PixelBox>& boxes) {
  int x = padding, y = padding, shelfHeight = 0;
  for (int i : order) {
    const PixelBox& size = sizes[static_cast<std::size_t>(i)];
    if (x + size.width + padding > sheetWidth) {
      y += shelfHeight + padding;
      x = padding;
      shelfHeight = 0;
    }
    boxes[static_cast<std::size_t>(i)] = {x, y, size.width, size.height};
    x += size.width + padding;
    shelfHeight = std::max(shelfHeight, size.height);
  }
  return y + shelfHeight + padding;
}

}  // namespace

std::optional<PackedSheet> PackOnShelves(const std::vector<PixelBox>& sizes, int padding,
                                         int maxSide) {
  std::vector<int> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal sprites keep their listed order and the sheet is the same every run.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const PixelBox& sa = sizes[static_cast<std::size_t>(a)];
    const PixelBox& sb = sizes[static_cast<std::size_t>(b)];
    return sa.height != sb.height ? sa.height > sb.height : sa.width > sb.width;
  });
  double area = 0;
  int widest = 0;
  for (const PixelBox& size : sizes) {
    area += static_cast<double>(size.width + padding) * (size.height + padding);
    widest = std::max(widest, size.width + 2 * padding);
  }
  if (widest > maxSide) return std::nullopt;
  PackedSheet sheet;
  sheet.boxes.resize(sizes.size());
  const int start = RoundUp(std::max(widest, static_cast<int>(std::sqrt(area) * 0.5)), kWidthStep);
  // Of every width the steps allow, the one whose sheet is smallest: the renderer holds every
  // pixel of it, used or not.
  std::vector<PixelBox> boxes(sizes.size());
  for (int width = std::min(start, maxSide); width <= maxSide; width += kWidthStep) {
    const int height = RoundUp(PlaceAt(width, sizes, order, padding, boxes), 4);
    if (height > maxSide) continue;
    const bool smaller = sheet.width == 0 || static_cast<long>(width) * height <
                                                 static_cast<long>(sheet.width) * sheet.height;
    if (smaller) {
      sheet.width = width;
      sheet.height = height;
      sheet.boxes = boxes;
    }
  }
  if (sheet.width > 0) return sheet;
  return std::nullopt;
}

}  // namespace artgen
