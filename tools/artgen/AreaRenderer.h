#pragma once

#include <filesystem>

#include "tools/artgen/AreaSource.h"

namespace artgen {

// Draws one area into `folder`: "background.png"; the atlas "Layers" with one "layer_<id>" per
// layer, each drawn on the area's canvas, trimmed to what it covers and on a page of its own (the
// atlas says where each lay);
// the sheet "Icons" with one "icon_<id>" card icon per layer; "thumbnail.png" (the finished area)
// and "thumbnail_grey.png" (the same, locked). Returns false after logging what went wrong.
bool RenderArea(const AreaSource& area, int width, int height, const std::filesystem::path& folder);

}  // namespace artgen
