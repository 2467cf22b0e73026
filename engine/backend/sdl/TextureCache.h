#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Vector.h"
#include "engine/ui/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

// The renderer's copies of the engine's textures: PNG files loaded with SDL_image (or decoded
// ahead by a load), or pixels made in code. A texture is uploaded on first use (and again when
// given new pixels) and dropped once the engine lets go of it. Textures queued ahead go up a few
// per frame, so that a level's pictures do not all land on the frame that first draws them.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    Vector2 size;
  };
  // Null texture, with an error logged once per file, when the file is missing or unreadable.
  Entry Get(const std::shared_ptr<Texture>& texture);
  // Drops the copies of textures nobody holds any more.
  void Sweep();

  void QueueUpload(const std::shared_ptr<Texture>& texture);
  // Uploads queued textures until `bytes` of pixels have gone up (at least one texture).
  void UploadQueued(size_t bytes);

 private:
  struct Held {
    std::weak_ptr<Texture> source;
    const void* pixels;  // new pixels given to the same texture are uploaded again
    Entry entry;
  };
  SDL_Texture* Upload(const Texture& texture);
  bool IsHeld(const std::shared_ptr<Texture>& texture) const;

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Held> held_;
  std::deque<std::weak_ptr<Texture>> queued_;
  std::set<std::string> reported_;
};
