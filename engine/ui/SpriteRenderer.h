#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

// A sprite drawn in world space at its transform (outside the interface's rectangles). Sprite
// renderers take no pointer presses.
class SpriteRenderer : public Component {
 public:
  enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  // How sprite masks affect this renderer: VisibleOutsideMask draws it with holes where masks are.
  MaskInteraction maskInteraction = MaskInteraction::None;
};
