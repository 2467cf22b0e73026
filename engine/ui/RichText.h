#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

// A stretch of text with one look, as the markup subset sets it: <color=#RRGGBB[AA]> or a colour
// name, <size=N> (pixels at the label's own size) or <size=N%>, <b> and <i>, each closed by its
// </tag>. Anything else, including a closing tag that closes nothing, stays literal text.
struct TextSpan {
  std::u32string text;
  std::optional<Color> color;
  float size = 0;       // 0: the label's size
  float sizeScale = 1;  // from percentage sizes
  bool bold = false;
  bool italic = false;
};

namespace RichText {
// Without markup the whole text is one plain span.
std::vector<TextSpan> Parse(const std::string& text, bool markup);
std::optional<Color> ParseColor(std::string_view value);
}  // namespace RichText
