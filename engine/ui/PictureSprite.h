#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

// Sprites that are each a whole picture file of their own, as generated art often is, rather than
// a region of an atlas sheet.
namespace PictureSprite {

// The PNG at the resource path ("Meta/Area0/background") as one sprite; null, with a logged
// error, when the resource roots hold no such PNG.
std::shared_ptr<Sprite> Load(const std::string& resourcePath);

// The one texture of a PNG file while anything holds it, so that every atlas or picture loaded
// from that file draws from one copy in the renderer; a new one, its size read from the file's
// header, once nothing does. Null for a file that is missing or not a PNG.
std::shared_ptr<Texture> SharedTexture(const std::filesystem::path& file);

// Width and height from a PNG's header chunk, without decoding the image; false for a file that
// is missing or not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);

}  // namespace PictureSprite
