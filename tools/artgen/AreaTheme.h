#pragma once

#include <string_view>
#include <vector>

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Surface.h"

namespace artgen {

using AreaPainter = void (*)(Pen&);

// One buildable piece of an area, drawn on the full area canvas so that it lands in place over the
// background. A layer spread thin over the canvas (lights, birds) names the part of the canvas its
// card icon shows; otherwise the icon frames the whole layer.
struct LayerArt {
  std::string_view name;
  AreaPainter draw = nullptr;
  PixelBox iconFocus = {};
};

// The drawings of one area's theme: its background and its layers by name. Layers are stacked in
// build order, so a layer drawn in front of another has the later id.
struct AreaTheme {
  std::string_view name;
  AreaPainter background = nullptr;
  std::vector<LayerArt> layers;

  const LayerArt* Find(std::string_view layer) const;
};

AreaTheme CottageArea();
AreaTheme SeasideCafeArea();
AreaTheme FlowerGardenArea();
AreaTheme WinterLodgeArea();
AreaTheme TownSquareArea();

// Null when no theme has that name.
const AreaTheme* FindAreaTheme(std::string_view name);

}  // namespace artgen
