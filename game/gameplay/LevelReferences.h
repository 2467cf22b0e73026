#pragma once
#include <vector>

#include "engine/core/Ref.h"

class Text;
class ZoomPercents;

// What the game window hands a new level: the zoom label holder and its labels.
struct LevelReferences {
  Ref<ZoomPercents> zoomPercents;
  std::vector<Ref<Text>> tmpZoomPercents;
};
