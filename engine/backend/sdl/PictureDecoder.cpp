/*
 * Loads an image file into tightly packed RGBA bytes and attaches them to the texture.
 */
#include "engine/backend/sdl/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/ui/Texture.h"

// On failure `decoded` is left as it was.
void DecodePicture(Texture& texture) {
  if (texture.path.empty()) return;
  SDL_Surface* file = IMG_Load(texture.path.c_str());
  if (!file) return;
  // The layout the renderer uploads pixels made in code in: RGBA bytes, rows from the top.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(file);
  if (!rgba) return;
  auto decoded = std::make_shared<Texture::Decoded>();
  decoded->width = rgba->w;
  decoded->height = rgba->h;
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  decoded->rgba.resize(row * rgba->h);
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may exceed width * 4 through padding.
    std::memcpy(decoded->rgba.data() + row * y, source + static_cast<size_t>(rgba->pitch) * y, row);
  }
  SDL_FreeSurface(rgba);
  // Set only once the pixels are complete, so no partly filled picture is attached.
  texture.decoded = std::move(decoded);
}
