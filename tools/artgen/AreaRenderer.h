#pragma once

#include <filesystem>

#include "tools/artgen/AreaSource.h"

namespace artgen {

// Draws one area into `folder`: "background.png", one "layer_<id>.png" per layer on the same
// canvas, one "icon_<id>.png" card icon per layer, "thumbnail.png" (the finished area) and
// "thumbnail_grey.png" (the same, locked). Returns false after logging what went wrong.
bool RenderArea(const AreaSource& area, int width, int height, const std::filesystem::path& folder);

}  // namespace artgen
