/*
 * Changes the stencil comparison on a copy, so the material supplied by Image keeps its own.
 */
#include "game/meta/MaskInverter.h"

std::shared_ptr<Material> MaskInverter::materialForRendering() const {
  auto inverted = std::make_shared<Material>(*Image::materialForRendering());
  inverted->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  return inverted;
}
