#pragma once

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// How wide glyphs and how tall lines are at a font size, in pixels. The backend that draws text
// supplies it, so that fitting and wrapping agree with what is drawn.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual float Advance(char32_t codePoint, float fontSize, FontStyle style) const = 0;
  virtual float LineHeight(float fontSize) const = 0;
};
