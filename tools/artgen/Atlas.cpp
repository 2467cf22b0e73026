/*
 * Writes pictures as PNG files with a JSON description of where each sprite lies. WriteAtlas draws
 * its sprites and hands them to WriteSheet, which packs them into one shared texture; WritePages
 * gives each picture a texture of its own. Both refuse duplicate names before writing anything,
 * and both describe sprites through Describe, so the entries keep one shape.
 */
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

// Keys are written in the order given here. "source" and "offset" appear only for a picture with a
// source size: a piece cut at (40, 500) from a 1080 x 1920 canvas gets source [1080, 1920] and
// offset [40, 500], enough to put it back in place.
nlohmann::ordered_json Describe(const SheetPicture& picture, const PixelBox& box) {
  nlohmann::ordered_json entry = {
      {"name", picture.name},    {"x", box.x},      {"y", box.y},
      {"w", box.width},          {"h", box.height}, {"pivot", picture.pivot},
      {"border", picture.border}};
  if (picture.sourceWidth > 0) {
    entry["source"] = {picture.sourceWidth, picture.sourceHeight};
    entry["offset"] = {picture.offsetX, picture.offsetY};
  }
  return entry;
}

// Names identify sprites in the description, and WritePages also uses them as file names, where a
// duplicate would overwrite an earlier picture.
bool HasUniqueNames(const std::string& atlas, const std::vector<SheetPicture>& pictures) {
  std::set<std::string> seen;
  for (const SheetPicture& picture : pictures) {
    if (!seen.insert(picture.name).second) {
      std::cerr << "artgen: atlas " << atlas << " lists the sprite " << picture.name << " twice\n";
      return false;
    }
  }
  return true;
}

bool WriteDescription(const std::string& name, const nlohmann::ordered_json& description,
                      const std::filesystem::path& folder) {
  std::ofstream json(folder / (name + ".json"));
  json << description.dump(1) << "\n";
  // Checked after writing, so a file that could not be opened is reported here too.
  if (!json) {
    std::cerr << "artgen: cannot write " << (folder / (name + ".json")) << "\n";
    return false;
  }
  return true;
}

}  // namespace

bool WriteSheet(const std::string& name, const std::vector<SheetPicture>& pictures,
                const std::filesystem::path& folder) {
  if (!HasUniqueNames(name, pictures)) return false;
  // Only the sizes matter at this point. The packer returns the positions, and box i belongs to
  // picture i, so the order must be kept.
  std::vector<PixelBox> sizes;
  for (const SheetPicture& picture : pictures) {
    sizes.push_back({0, 0, picture.picture.Width(), picture.picture.Height()});
  }
  const auto packed = PackOnShelves(sizes, kPadding, kMaxSheetSide);
  if (!packed) {
    std::cerr << "artgen: the sprites of atlas " << name << " do not fit in " << kMaxSheetSide
              << " x " << kMaxSheetSide << "\n";
    return false;
  }
  Surface sheet(packed->width, packed->height);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const PixelBox& box = packed->boxes[i];
    sheet.Blit(pictures[i].picture, box.x, box.y);
    list.push_back(Describe(pictures[i], box));
  }
  const nlohmann::ordered_json description = {{"texture", name + ".png"},
                                              {"width", packed->width},
                                              {"height", packed->height},
                                              {"sprites", list}};
  // If the description cannot be written, the texture is not written either.
  return WriteDescription(name, description, folder) && sheet.WritePng(folder / (name + ".png"));
}

// Each entry covers its whole picture from (0, 0) and names its own texture, whereas a sheet names
// one texture for all its sprites.
bool WritePages(const std::string& name, const std::vector<SheetPicture>& pictures,
                const std::filesystem::path& folder) {
  if (!HasUniqueNames(name, pictures)) return false;
  bool ok = true;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SheetPicture& picture : pictures) {
    const PixelBox whole{0, 0, picture.picture.Width(), picture.picture.Height()};
    nlohmann::ordered_json entry = Describe(picture, whole);
    entry["texture"] = picture.name + ".png";
    list.push_back(std::move(entry));
    // The write comes before `&& ok`, so one failed page does not stop the others, but the call
    // still returns false.
    ok = picture.picture.WritePng(folder / (picture.name + ".png")) && ok;
  }
  return WriteDescription(name, {{"sprites", list}}, folder) && ok;
}

bool WriteAtlas(const std::string& name, const std::vector<SpriteArt>& sprites,
                const std::filesystem::path& folder) {
  std::vector<SheetPicture> pictures;
  for (const SpriteArt& sprite : sprites) {
    pictures.push_back({sprite.name, Render(sprite), sprite.pivot, sprite.border});
  }
  return WriteSheet(name, pictures, folder);
}

}  // namespace artgen
