#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "game/foundation/CurveAnimator.h"

// Drives one float property of an image's material by the curve. The image gets a copy of its
// material of its own at the start, so that images sharing a material are left alone.
class MaterialValueChangerByCurve : public CurveAnimator {
 public:
  std::string valueName;

  void StartAnimation(Image* image);
  using CurveAnimator::Active;
  using CurveAnimator::Stop;

 protected:
  void Apply(float value) override;

 private:
  std::shared_ptr<Material> _material;
};
