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

// Width and height from a PNG's header chunk, without decoding the image; false for a file that
// is missing or not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);

}  // namespace PictureSprite
