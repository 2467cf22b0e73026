#pragma once
#include "engine/ui/TextMeasurer.h"

class FontChain;

// Text measured with the fonts it is drawn with: each character's advance in the face the chain
// picks for it. Lines stay 1.2 em apart, the spacing the interface's labels are laid out for
// (Noto's own 1.36 em would push lines out of labels sized to the design).
class FontMeasurer : public TextMeasurer {
 public:
  static constexpr float kLineHeight = 1.2f;

  explicit FontMeasurer(FontChain& fonts) : fonts_(&fonts) {}
  float Advance(char32_t codePoint, float fontSize, FontStyle style) const override;
  float LineHeight(float fontSize) const override { return fontSize * kLineHeight; }

 private:
  FontChain* fonts_;
};
