#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

// A sprite-shaped stencil in world space: sprite renderers that interact with masks draw inside or
// outside the opaque part of its sprite (the tutorial's circles cut holes in its dimming layer).
class SpriteMask : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  // Sprite pixels whose alpha is at or above this count as inside the mask.
  float alphaCutoff = 0.2f;
};
