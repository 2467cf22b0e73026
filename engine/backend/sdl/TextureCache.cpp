/*
 * Keeps one SDL texture per engine texture, found by address and checked against a weak pointer,
 * so the cache does not keep the engine's texture alive. Get uploads on a miss, and UploadQueued
 * feeds it ahead of need within a byte budget. Sweep destroys copies whose source has expired; it
 * runs before each new upload and whenever the owner calls it.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Debug.h"

TextureCache::~TextureCache() {
  for (auto& [key, held] : held_) {
    if (held.entry.texture) SDL_DestroyTexture(held.entry.texture);
  }
}

// Pixels made in code come first, then decoded ones, then the file. A buffer too small for its
// dimensions is passed over, which keeps SDL from reading past its end.
SDL_Texture* TextureCache::Upload(const Texture& texture) {
  SDL_Surface* surface = nullptr;
  if (texture.pixels && texture.width > 0 && texture.height > 0 &&
      texture.pixels->size() >= static_cast<size_t>(texture.width) * texture.height * 4) {
    // The surface only borrows the buffer, and freeing it leaves the pixels alone; the texture
    // made from it has its own copy.
    surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels->data()),
                                                 texture.width, texture.height, 32,
                                                 texture.width * 4, SDL_PIXELFORMAT_ABGR8888);
  } else if (const auto& decoded = texture.decoded;
             decoded && decoded->width > 0 && decoded->height > 0 &&
             decoded->rgba.size() >= static_cast<size_t>(decoded->width) * decoded->height * 4) {
    surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(decoded->rgba.data()),
                                                 decoded->width, decoded->height, 32,
                                                 decoded->width * 4, SDL_PIXELFORMAT_ABGR8888);
  } else if (!texture.path.empty()) {
    surface = IMG_Load(texture.path.c_str());
  }
  const std::string name = texture.path.empty() ? "(pixels made in code)" : texture.path;
  if (!surface) {
    // Textures without a path share one name, so only the first failure among them is logged.
    if (reported_.insert(name).second) {
      Debug::LogError("Cannot load the texture '" + name + "': " + IMG_GetError());
    }
    return nullptr;
  }
  SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!uploaded) {
    if (reported_.insert(name).second) {
      Debug::LogError("Cannot upload the texture '" + name + "': " + SDL_GetError());
    }
    return nullptr;
  }
  SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
  return uploaded;
}

// New pixels are noticed by the address of their buffer, not by their content.
TextureCache::Entry TextureCache::Get(const std::shared_ptr<Texture>& texture) {
  if (!texture) return {};
  auto it = held_.find(texture.get());
  // The same address may now belong to a new texture.
  if (it != held_.end() &&
      (it->second.source.lock() != texture || it->second.pixels != texture->pixels.get())) {
    if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
    held_.erase(it);
    it = held_.end();
  }
  if (it != held_.end()) return it->second.entry;
  // Copies nobody draws any more go before a new one comes, so that a scene change never holds
  // the old scene's pictures and the new scene's at once.
  Sweep();
  Entry entry;
  entry.texture = Upload(*texture);
  // The renderer's copy is all that is drawn from now on.
  texture->decoded.reset();
  if (entry.texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
    entry.size = {static_cast<float>(w), static_cast<float>(h)};
  }
  // A failed upload is held too, with a null texture, so it is not repeated on each draw.
  held_[texture.get()] = {texture, texture->pixels.get(), entry};
  return entry;
}

bool TextureCache::IsHeld(const std::shared_ptr<Texture>& texture) const {
  auto it = held_.find(texture.get());
  return it != held_.end() && it->second.source.lock() == texture &&
         it->second.pixels == texture->pixels.get();
}

void TextureCache::QueueUpload(const std::shared_ptr<Texture>& texture) {
  if (texture) queued_.push_back(texture);
}

// The budget is checked before each upload, so the last one may exceed it. With 4194304 bytes, a
// 1080x810 picture takes 3499200, and the next texture still goes up whatever its size. Entries
// skipped below cost nothing.
void TextureCache::UploadQueued(size_t bytes) {
  size_t uploaded = 0;
  while (!queued_.empty() && uploaded < bytes) {
    const std::shared_ptr<Texture> texture = queued_.front().lock();
    queued_.pop_front();
    // Let go of meanwhile, or already drawn.
    if (!texture || IsHeld(texture)) continue;
    const Entry entry = Get(texture);
    uploaded += static_cast<size_t>(entry.size.x * entry.size.y * 4);
  }
}

// The keys may point to freed textures by now, so only the weak pointer is consulted.
void TextureCache::Sweep() {
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->second.source.expired()) {
      if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
}
