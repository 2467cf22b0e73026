#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace artgen {

// A pixel rectangle, origin top-left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
};

// An owned, transparent ARGB cairo image surface with its drawing context.
class Surface {
 public:
  Surface(int width, int height);

  cairo_surface_t* Get() const { return surface_.get(); }
  cairo_t* Context() const { return context_.get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The smallest box holding every pixel more opaque than `minAlpha` (0..255); empty when none.
  PixelBox OpaqueBounds(int minAlpha = 8) const;
  // Draws `source` with its top-left corner at (x, y), scaled by `scale`.
  void Blit(const Surface& source, double x, double y, double scale = 1.0);
  // Turns every pixel to a light, cool grey of its brightness: the look of a locked area.
  void Desaturate();
  // Logs and returns false when the file cannot be written.
  bool WritePng(const std::filesystem::path& path) const;

 private:
  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace artgen
