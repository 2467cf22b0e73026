/*
 * Draws scenes with cairo into image surfaces and measures how far single objects reach.
 * RenderScene and MeasureInk share DrawObject, so a measured box comes from the same drawing calls
 * that paint the picture. Surface owns the pixels, which Crop copies and Pixels hands out as a
 * pointer into cairo's memory.
 */
#include "tools/levelgen/Renderer.h"

#include <algorithm>
#include <numeric>

#include "tools/levelgen/ObjectCatalogue.h"
#include "tools/levelgen/Theme.h"

namespace levelgen {

namespace {

// 2 px on small objects up to 3.5 px on large ones: soft at every size.
double OutlineWidth(double size) { return std::clamp(size / 36.0, 2.0, 3.5); }

void DrawObject(cairo_t* cr, const SceneObject& object) {
  // Clearing the path before and after keeps leftover segments from joining the next fill or
  // stroke.
  cairo_new_path(cr);
  Pen pen(cr, object.x, object.y, object.size, object.mirrored, OutlineWidth(object.size));
  ObjectCatalogue::Instance().Kind(object.kind).draw(pen, object.look);
  cairo_new_path(cr);
}

}  // namespace

Surface::Surface(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
               &cairo_surface_destroy) {}

int Surface::Width() const { return cairo_image_surface_get_width(surface_.get()); }

int Surface::Height() const { return cairo_image_surface_get_height(surface_.get()); }

levelfile::PixelView Surface::Pixels() const {
  // Cairo must finish pending drawing before its memory is read directly. The stride comes in
  // bytes and an RGB24 pixel takes four, hence the division.
  cairo_surface_flush(surface_.get());
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
          Width(), Height(), cairo_image_surface_get_stride(surface_.get()) / 4};
}

Surface Surface::Crop(const levelfile::PixelRect& rect) const {
  Surface part(rect.width, rect.height);
  cairo_t* cr = cairo_create(part.Get());
  // The negative offset moves the part's corner to the origin: with rect.x = 100, source column
  // 100 lands in column 0.
  cairo_set_source_surface(cr, surface_.get(), -rect.x, -rect.y);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return part;
}

bool Surface::WritePng(const char* path) const {
  return cairo_surface_write_to_png(surface_.get(), path) == CAIRO_STATUS_SUCCESS;
}

InkBox InkBox::Union(const InkBox& other) const {
  if (empty) return other;
  if (other.empty) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom), false};
}

InkBox MeasureInk(const SceneObject& object) {
  if (object.hidden) return {};
  // Null extents make the recording unbounded, so ink beyond the picture's edges is measured too.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  DrawObject(cr, object);
  cairo_destroy(cr);
  double x = 0, y = 0, w = 0, h = 0;
  cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
  cairo_surface_destroy(recording);
  if (w <= 0 || h <= 0) return {};
  return {x, y, x + w, y + h, false};
}

Surface RenderScene(const Scene& scene, const levelfile::PixelRect& area) {
  Surface surface(area.width, area.height);
  cairo_t* cr = cairo_create(surface.Get());
  // From here on drawing uses picture coordinates, the clip rectangle included; the area's corner
  // lands on pixel 0,0.
  cairo_translate(cr, -area.x, -area.y);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_clip(cr);
  // The background draws the same from its seed every time, so a part matches the whole.
  Random backgroundRandom(scene.backgroundSeed);
  Themes()[static_cast<std::size_t>(scene.theme)].paint(cr, backgroundRandom);
  std::vector<std::size_t> order(scene.objects.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting indexes leaves the scene untouched, and stability keeps objects of equal order in list
  // order, the later one on top.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return scene.objects[a].order < scene.objects[b].order;
  });
  for (std::size_t index : order) {
    if (!scene.objects[index].hidden) DrawObject(cr, scene.objects[index]);
  }
  cairo_destroy(cr);
  return surface;
}

}  // namespace levelgen
