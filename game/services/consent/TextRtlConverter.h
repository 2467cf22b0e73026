#pragma once
#include <string>

namespace Vessin {

// Puts right-to-left text (Hebrew, shaped Arabic) into display order for a renderer that draws
// every label left to right: each line's characters are reversed and brackets mirrored, while
// runs of Latin letters and digits (with the spaces and punctuation inside them) keep their
// reading order, as a reader expects "Quillane Games" or "5.1" inside a Hebrew sentence. Lines
// keep their order.
class TextRtlConverter {
 public:
  static std::string Convert(const std::string& text);
};

}  // namespace Vessin
