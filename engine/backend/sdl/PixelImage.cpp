/*
 * Inspects a captured frame and writes it out as a PNG; the methods rely on rgba holding width *
 * height * 4 bytes.
 */
#include "engine/backend/sdl/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"

// Coordinates outside the frame give the clear colour instead of reading out of bounds.
Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

bool PixelImage::IsBlank() const {
  if (empty()) return true;
  // Compares each later pixel with the first, alpha included, so a single pixel counts as blank.
  for (size_t i = 4; i + 4 <= rgba.size(); i += 4) {
    if (std::memcmp(&rgba[i], &rgba[0], 4) != 0) return false;
  }
  return true;
}

bool PixelImage::SavePng(const std::filesystem::path& file) const {
  if (empty()) {
    Debug::LogError("No frame to save as '" + file.string() + "'");
    return false;
  }
  // A failure to create the folder is not reported here; it shows when the PNG cannot be written.
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // The surface borrows the vector's memory without copying it, so rgba must stay untouched until
  // the surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved)
    Debug::LogError("Cannot save the screenshot '" + file.string() + "': " + SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  return saved;
}
