#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/CurveAnimator.h"

// Moves a label's colour from startColor to endColor along the curve (clamped to 0..1).
class TextColorByCurve : public CurveAnimator {
 public:
  Color startColor = Color::white();
  Color endColor = Color::white();

  void StartAnimation(Text* text);
  using CurveAnimator::Active;

 protected:
  void Apply(float value) override;

 private:
  Ref<Text> _text;
};
