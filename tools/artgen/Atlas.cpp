#include "tools/artgen/Atlas.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/artgen/ShelfPacker.h"
#include "tools/artgen/Surface.h"

namespace artgen {
namespace {

constexpr int kPadding = 2;
constexpr int kMaxSheetSide = 4096;

Surface Render(const SpriteArt& sprite) {
  Surface surface(sprite.width, sprite.height);
  Pen pen = PixelPen(surface.Context());
  sprite.draw(pen);
  return surface;
}

nlohmann::ordered_json Describe(const SpriteArt& sprite, const PixelBox& box) {
  return {{"name", sprite.name},    {"x", box.x},      {"y", box.y},
          {"w", box.width},         {"h", box.height}, {"pivot", sprite.pivot},
          {"border", sprite.border}};
}

bool HasUniqueNames(const std::string& atlas, const std::vector<SpriteArt>& sprites) {
  std::set<std::string> seen;
  for (const SpriteArt& sprite : sprites) {
    if (!seen.insert(sprite.name).second) {
      std::cerr << "artgen: atlas " << atlas << " lists the sprite " << sprite.name << " twice\n";
      return false;
    }
  }
  return true;
}

}  // namespace

bool WriteAtlas(const std::string& name, const std::vector<SpriteArt>& sprites,
                const std::filesystem::path& folder) {
  if (!HasUniqueNames(name, sprites)) return false;
  std::vector<PixelBox> sizes;
  for (const SpriteArt& sprite : sprites) sizes.push_back({0, 0, sprite.width, sprite.height});
  const auto packed = PackOnShelves(sizes, kPadding, kMaxSheetSide);
  if (!packed) {
    std::cerr << "artgen: the sprites of atlas " << name << " do not fit in " << kMaxSheetSide
              << " x " << kMaxSheetSide << "\n";
    return false;
  }
  Surface sheet(packed->width, packed->height);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const PixelBox& box = packed->boxes[i];
    sheet.Blit(Render(sprites[i]), box.x, box.y);
    list.push_back(Describe(sprites[i], box));
  }
  const nlohmann::ordered_json description = {{"texture", name + ".png"},
                                              {"width", packed->width},
                                              {"height", packed->height},
                                              {"sprites", list}};
  std::ofstream json(folder / (name + ".json"));
  json << description.dump(1) << "\n";
  if (!json) {
    std::cerr << "artgen: cannot write " << (folder / (name + ".json")) << "\n";
    return false;
  }
  return sheet.WritePng(folder / (name + ".png"));
}

}  // namespace artgen
