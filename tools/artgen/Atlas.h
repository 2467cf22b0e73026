#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/SpriteArt.h"
#include "tools/artgen/Surface.h"

namespace artgen {

// A picture drawn already, for a sheet. A trimmed one was cut from a bigger picture without its
// transparent margins, and the sheet says where it lay in it.
struct SheetPicture {
  std::string name;
  Surface picture;
  std::array<double, 2> pivot = {0.5, 0.5};
  std::array<int, 4> border = {0, 0, 0, 0};
  // The whole picture's size, and the trimmed part's top-left corner in it; no size: not trimmed.
  int sourceWidth = 0;
  int sourceHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
};

// Packs the pictures into one sheet and writes `<name>.png` and `<name>.json` into `folder`.
// Returns false (after logging why) when the sheet cannot be made.
bool WriteSheet(const std::string& name, const std::vector<SheetPicture>& pictures,
                const std::filesystem::path& folder);
// The same description, with every picture on a sheet of its own (`<picture name>.png`), so that
// each is loaded only while something shows it.
bool WritePages(const std::string& name, const std::vector<SheetPicture>& pictures,
                const std::filesystem::path& folder);

// Draws every sprite, packs them into one sheet and writes `<name>.png` and `<name>.json` into
// `folder`. Returns false (after logging why) when the sheet cannot be made.
bool WriteAtlas(const std::string& name, const std::vector<SpriteArt>& sprites,
                const std::filesystem::path& folder);

}  // namespace artgen
