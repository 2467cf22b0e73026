/*
 * StartAnimation stores the label before it begins the run, so Apply has its target from the first
 * value.
 */
#include "game/foundation/TextColorByCurve.h"

#include "engine/core/Mathf.h"

void TextColorByCurve::StartAnimation(Text* text) {
  _text = text;
  BeginRun();
}

void TextColorByCurve::Apply(float value) {
  if (_text) _text->color = Color::LerpUnclamped(startColor, endColor, Mathf::Clamp01(value));
}
