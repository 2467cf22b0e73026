#pragma once

#include <cairo.h>

#include <memory>

#include "game/gameplay/file/DifferenceVisibility.h"
#include "game/gameplay/file/LevelFile.h"
#include "tools/levelgen/Scene.h"

namespace levelgen {

// An owned cairo image surface.
class Surface {
 public:
  Surface(int width, int height);
  cairo_surface_t* Get() const { return surface_.get(); }
  int Width() const;
  int Height() const;
  levelfile::PixelView Pixels() const;
  // A copy of a part of this surface.
  Surface Crop(const levelfile::PixelRect& rect) const;
  bool WritePng(const char* path) const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

// The picture-pixel box that an object's drawing covers, outlines and shadows included.
struct InkBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool empty = true;

  InkBox Union(const InkBox& other) const;
};

InkBox MeasureInk(const SceneObject& object);

// Draws the part `area` of the scene: the theme's background, then every visible object from back
// to front.
Surface RenderScene(const Scene& scene, const levelfile::PixelRect& area);

}  // namespace levelgen
