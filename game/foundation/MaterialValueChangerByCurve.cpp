/*
 * StartAnimation gives the image its own material copy before the run begins, and Apply writes the
 * curve value, unclamped, into that copy.
 */
#include "game/foundation/MaterialValueChangerByCurve.h"

void MaterialValueChangerByCurve::StartAnimation(Image* image) {
  if (image) {
    _material = std::make_shared<Material>(*image->materialForRendering());
    image->material = _material;
  }
  BeginRun();
}

void MaterialValueChangerByCurve::Apply(float value) {
  if (_material) _material->SetFloat(valueName, value);
}
