#pragma once
#include <memory>

#include "engine/ui/Image.h"

// An image that draws only where the stencil masks above it do not cover: the inverse of a mask.
class MaskInverter : public Image {
 public:
  // A new copy of the normal material on every request, with the stencil test "not equal".
  std::shared_ptr<Material> materialForRendering() const override;
};
