/*
 * Reads and rewrites the pixels of an in-memory cairo image, copies one image onto another and
 * saves the result as PNG. Drawing goes through the context, while the bounds scan and the greying
 * step touch the 32-bit words directly. Direct access therefore follows a flush, and direct writes
 * end by marking the surface dirty, so that cairo and the raw memory agree.
 */
#include "tools/artgen/Surface.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace artgen {
namespace {

// The stride is in bytes and may exceed four times the width, so the offset is added before the
// cast.
std::uint32_t* Row(cairo_surface_t* surface, int y) {
  auto* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
}

}  // namespace

// `surface_` is declared before `context_`, so it exists when the context is made and is released
// after it.
Surface::Surface(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               &cairo_surface_destroy),
      context_(cairo_create(surface_.get()), &cairo_destroy) {}

PixelBox Surface::OpaqueBounds(int minAlpha) const {
  cairo_surface_flush(surface_.get());
  // Inverted limits: `right` stays -1 when no pixel passes.
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* row = Row(surface_.get(), y);
    for (int x = 0; x < width_; ++x) {
      if (static_cast<int>(row[x] >> 24) > minAlpha) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

void Surface::Blit(const Surface& source, double x, double y, double scale) {
  cairo_t* cr = context_.get();
  cairo_save(cr);
  // Translating first keeps x and y in target units, unaffected by `scale`.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, source.Get(), 0, 0);
  // Shrunk previews stay smooth; same-size copies stay exact.
  cairo_pattern_set_filter(cairo_get_source(cr),
                           scale == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Surface::Desaturate() {
  cairo_surface_flush(surface_.get());
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* row = Row(surface_.get(), y);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = row[x];
      const int a = static_cast<int>(p >> 24);
      if (a == 0) continue;
      // Premultiplied channels: the grey and its cool tint stay within the pixel's alpha.
      const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      const int luma = (r * 299 + g * 587 + b * 114) / 1000;
      // Moves the grey 35% of the way to full brightness: opaque pure red has luma 76, light 138
      // and ends as (129, 132, 143).
      const int light = luma + (a - luma) * 35 / 100;
      // Blue alone rises above `light`, so only it needs capping at alpha.
      const int gr = light * 94 / 100, gg = light * 96 / 100, gb = std::min(a, light * 104 / 100);
      row[x] = (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(gr) << 16) |
               (static_cast<std::uint32_t>(gg) << 8) | static_cast<std::uint32_t>(gb);
    }
  }
  cairo_surface_mark_dirty(surface_.get());
}

bool Surface::WritePng(const std::filesystem::path& path) const {
  cairo_surface_flush(surface_.get());
  const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "artgen: cannot write " << path << ": " << cairo_status_to_string(status) << "\n";
    return false;
  }
  return true;
}

}  // namespace artgen
