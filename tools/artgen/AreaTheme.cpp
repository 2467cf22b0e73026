/*
 * Finds themes and their layers by exact name, with null for no match. The theme table is built
 * once and kept, so returned pointers stay valid while the program runs.
 */
#include "tools/artgen/AreaTheme.h"

namespace artgen {

const LayerArt* AreaTheme::Find(std::string_view layer) const {
  for (const LayerArt& art : layers) {
    if (art.name == layer) return &art;
  }
  return nullptr;
}

const AreaTheme* FindAreaTheme(std::string_view name) {
  static const std::vector<AreaTheme> themes = {
      CottageArea(), SeasideCafeArea(), FlowerGardenArea(), WinterLodgeArea(), TownSquareArea()};
  for (const AreaTheme& theme : themes) {
    if (theme.name == name) return &theme;
  }
  return nullptr;
}

}  // namespace artgen
