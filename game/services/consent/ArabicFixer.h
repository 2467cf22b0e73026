#pragma once
#include <string>

namespace Vessin {

// Prepares Arabic for a renderer that neither shapes nor orders it: each letter becomes its
// isolated, initial, medial or final presentation form by its neighbours (Unicode Arabic
// Presentation Forms-B), lam followed by an alef becomes one ligature, the diacritics are dropped
// or kept, digits may become Arabic-Indic ones, and every line is put into display order
// (TextRtlConverter), so that Latin words and numbers keep their reading order.
class ArabicFixer {
 public:
  static std::string Fix(const std::string& text, bool showTashkeel = false,
                         bool useHinduNumbers = true);
};

}  // namespace Vessin
