#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector.h"

class Image;
class Sprite;
class Transform;

// A dimming layer over the whole screen with a hole of a sprite's shape in it, hidden: the hole
// is a stencil mask, the dimming its child drawn only outside it. The dimming takes every tap
// outside the hole, so only what lies under the hole stays pressable.
struct Cutout {
  Image* hole = nullptr;
  Image* dimming = nullptr;
};

namespace CutoutLayout {
Cutout Build(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
             std::shared_ptr<Sprite> shape, bool sliced);
}
