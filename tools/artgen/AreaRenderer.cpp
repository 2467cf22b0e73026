#include "tools/artgen/AreaRenderer.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "tools/artgen/AreaTheme.h"
#include "tools/artgen/Atlas.h"
#include "tools/artgen/SceneKit.h"
#include "tools/artgen/Surface.h"

namespace artgen {
namespace {

constexpr int kIconSize = 192;
constexpr int kIconMargin = 10;
// The thumbnail frames the built part of the area, between the menu's top and bottom bars.
constexpr PixelBox kThumbnailFrame = {0, 420, 1080, 1200};
// The size the area list shows them at.
constexpr double kThumbnailScale = 0.42;

// The themes are drawn for the 1080 x 1920 canvas and stretched to the one asked for.
Surface Paint(AreaPainter painter, int width, int height) {
  Surface surface(width, height);
  cairo_t* cr = surface.Context();
  cairo_scale(cr, width / scene::kWidth, height / scene::kHeight);
  Pen pen(cr, 0, 0, 1, false, 3);
  painter(pen);
  return surface;
}

PixelBox Unscaled(const PixelBox& box, int width, int height) {
  const double sx = scene::kWidth / width, sy = scene::kHeight / height;
  return {static_cast<int>(box.x * sx), static_cast<int>(box.y * sy),
          static_cast<int>(box.width * sx + 1), static_cast<int>(box.height * sy + 1)};
}

PixelBox Scaled(const PixelBox& box, int width, int height) {
  const double sx = width / scene::kWidth, sy = height / scene::kHeight;
  return {static_cast<int>(box.x * sx), static_cast<int>(box.y * sy),
          static_cast<int>(box.width * sx), static_cast<int>(box.height * sy)};
}

// The card icon draws the layer again at the icon's own scale, so it stays crisp however small
// the layer is on the canvas; `focus` is in the pixels of the 1080 x 1920 canvas.
Surface Icon(AreaPainter painter, const PixelBox& focus) {
  Surface icon(kIconSize, kIconSize);
  const double room = kIconSize - 2 * kIconMargin;
  const double scale = std::min(room / focus.width, room / focus.height);
  cairo_t* cr = icon.Context();
  cairo_rectangle(cr, kIconMargin, kIconMargin, room, room);
  cairo_clip(cr);
  cairo_translate(cr, kIconSize / 2.0 - (focus.x + focus.width / 2.0) * scale,
                  kIconSize / 2.0 - (focus.y + focus.height / 2.0) * scale);
  cairo_scale(cr, scale, scale);
  Pen pen(cr, 0, 0, 1, false, 3);
  painter(pen);
  return icon;
}

// The part of the layer that has any paint, with a pixel to spare on each side so that the
// renderer's filtering reaches transparent pixels at the edges.
PixelBox TrimBox(const Surface& layer) {
  const PixelBox painted = layer.OpaqueBounds(0);
  const int x = std::max(0, painted.x - 1), y = std::max(0, painted.y - 1);
  return {x, y, std::min(layer.Width(), painted.x + painted.width + 1) - x,
          std::min(layer.Height(), painted.y + painted.height + 1) - y};
}

Surface Cut(const Surface& layer, const PixelBox& box) {
  Surface part(box.width, box.height);
  part.Blit(layer, -box.x, -box.y);
  return part;
}

Surface Thumbnail(const Surface& area) {
  const PixelBox frame = Scaled(kThumbnailFrame, area.Width(), area.Height());
  const double scale = kThumbnailScale * scene::kWidth / area.Width();
  Surface thumbnail(static_cast<int>(frame.width * scale), static_cast<int>(frame.height * scale));
  thumbnail.Blit(area, -frame.x * scale, -frame.y * scale, scale);
  return thumbnail;
}

}  // namespace

bool RenderArea(const AreaSource& area, int width, int height,
                const std::filesystem::path& folder) {
  const AreaTheme* theme = FindAreaTheme(area.theme);
  if (theme == nullptr) {
    std::cerr << "artgen: area " << area.index << " names the unknown theme \"" << area.theme
              << "\"\n";
    return false;
  }
  std::error_code error;
  // Pictures of an earlier drawing of the area would linger beside the new ones.
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "artgen: cannot create " << folder << ": " << error.message() << "\n";
    return false;
  }
  bool ok = true;
  Surface built = Paint(theme->background, width, height);
  ok = built.WritePng(folder / "background.png") && ok;
  std::vector<SheetPicture> layers;
  std::vector<SheetPicture> icons;
  for (const LayerSource& source : area.layers) {
    const LayerArt* art = theme->Find(source.name);
    if (art == nullptr) {
      std::cerr << "artgen: theme \"" << area.theme << "\" has no drawing for the layer \""
                << source.name << "\"\n";
      ok = false;
      continue;
    }
    const Surface layer = Paint(art->draw, width, height);
    const PixelBox bounds = layer.OpaqueBounds();
    if (bounds.Empty()) {
      std::cerr << "artgen: the layer \"" << source.name << "\" of theme \"" << area.theme
                << "\" draws nothing\n";
      ok = false;
      continue;
    }
    const std::string id = std::to_string(source.id);
    const PixelBox trim = TrimBox(layer);
    SheetPicture cut{"layer_" + id, Cut(layer, trim)};
    cut.sourceWidth = width;
    cut.sourceHeight = height;
    cut.offsetX = trim.x;
    cut.offsetY = trim.y;
    layers.push_back(std::move(cut));
    const PixelBox focus =
        art->iconFocus.Empty() ? Unscaled(bounds, width, height) : art->iconFocus;
    icons.push_back({"icon_" + id, Icon(art->draw, focus)});
    built.Blit(layer, 0, 0);
  }
  // An area's layers are bought one at a time: each on a page of its own, loaded once bought.
  ok = WritePages("Layers", layers, folder) && ok;
  ok = WriteSheet("Icons", icons, folder) && ok;
  Surface thumbnail = Thumbnail(built);
  ok = thumbnail.WritePng(folder / "thumbnail.png") && ok;
  thumbnail.Desaturate();
  ok = thumbnail.WritePng(folder / "thumbnail_grey.png") && ok;
  return ok;
}

}  // namespace artgen
