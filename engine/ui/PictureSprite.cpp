/*
 * Turns a resource path into a sprite that covers a whole PNG, reading only the first 24 bytes of
 * the file and no pixels. Load finds the file, and SharedTexture hands back the live texture for
 * it or makes one with the size from ReadPngSize. A failure in either comes back to Load as null,
 * which it logs.
 */
#include "engine/ui/PictureSprite.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

#include "engine/core/Debug.h"
#include "engine/res/Resources.h"

namespace PictureSprite {

bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin())) return false;
  // The chunk type follows the signature and a four-byte length, which puts the width at byte 16
  // and the height at byte 20.
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
    return false;
  // PNG integers are big-endian: 00 00 04 38 gives 1080.
  auto be32 = [&](size_t at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  width = be32(16);
  height = be32(20);
  return width > 0 && height > 0;
}

std::shared_ptr<Texture> SharedTexture(const std::filesystem::path& file) {
  static std::map<std::string, std::weak_ptr<Texture>> live;
  const std::string path = file.string();
  // The lookup itself inserts an empty entry for a new path, which is why the failure branch
  // erases it.
  if (auto held = live[path].lock()) return held;
  auto texture = std::make_shared<Texture>();
  if (!ReadPngSize(file, texture->width, texture->height)) {
    live.erase(path);
    return nullptr;
  }
  texture->path = path;
  live[path] = texture;
  return texture;
}

std::shared_ptr<Sprite> Load(const std::string& resourcePath) {
  const auto file = Resources::Find(resourcePath, {".png"});
  auto texture = file ? SharedTexture(*file) : nullptr;
  if (!texture) {
    Debug::LogError("PictureSprite: no PNG picture at '" + resourcePath + "'");
    return nullptr;
  }
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes the
  // name.
  const std::string name = resourcePath.substr(resourcePath.rfind('/') + 1);
  return Sprite::Create(
      name, texture,
      Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)));
}

}  // namespace PictureSprite
