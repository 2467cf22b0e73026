#include "game/services/consent/ArabicFixer.h"

#include <array>
#include <optional>

#include "engine/text/Utf8.h"
#include "game/services/consent/TextRtlConverter.h"

namespace Vessin {
namespace {
// A letter's presentation forms; 0 where it has none. Letters without initial and medial forms
// join only the letter before them.
struct Forms {
  char32_t letter, isolated, final, initial, medial;
};

// From the Unicode tables of Arabic Presentation Forms-B (U+FE80 to U+FEFC).
constexpr std::array<Forms, 36> kForms{{
    {0x0621, 0xFE80, 0, 0, 0},                 // hamza
    {0x0622, 0xFE81, 0xFE82, 0, 0},            // alef with madda above
    {0x0623, 0xFE83, 0xFE84, 0, 0},            // alef with hamza above
    {0x0624, 0xFE85, 0xFE86, 0, 0},            // waw with hamza above
    {0x0625, 0xFE87, 0xFE88, 0, 0},            // alef with hamza below
    {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},  // yeh with hamza above
    {0x0627, 0xFE8D, 0xFE8E, 0, 0},            // alef
    {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92},  // beh
    {0x0629, 0xFE93, 0xFE94, 0, 0},            // teh marbuta
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98},  // teh
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C},  // theh
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0},  // jeem
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4},  // hah
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8},  // khah
    {0x062F, 0xFEA9, 0xFEAA, 0, 0},            // dal
    {0x0630, 0xFEAB, 0xFEAC, 0, 0},            // thal
    {0x0631, 0xFEAD, 0xFEAE, 0, 0},            // reh
    {0x0632, 0xFEAF, 0xFEB0, 0, 0},            // zain
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4},  // seen
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8},  // sheen
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC},  // sad
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0},  // dad
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4},  // tah
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8},  // zah
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC},  // ain
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0},  // ghain
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4},  // feh
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8},  // qaf
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC},  // kaf
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0},  // lam
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4},  // meem
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8},  // noon
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC},  // heh
    {0x0648, 0xFEED, 0xFEEE, 0, 0},            // waw
    {0x0649, 0xFEEF, 0xFEF0, 0, 0},            // alef maksura
    {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},  // yeh
}};

constexpr char32_t kLam = 0x0644;
constexpr char32_t kTatweel = 0x0640;

// Lam with a following alef, isolated and final.
std::optional<std::pair<char32_t, char32_t>> LamAlef(char32_t alef) {
  switch (alef) {
    case 0x0622:
      return std::pair<char32_t, char32_t>{0xFEF5, 0xFEF6};
    case 0x0623:
      return std::pair<char32_t, char32_t>{0xFEF7, 0xFEF8};
    case 0x0625:
      return std::pair<char32_t, char32_t>{0xFEF9, 0xFEFA};
    case 0x0627:
      return std::pair<char32_t, char32_t>{0xFEFB, 0xFEFC};
    default:
      return std::nullopt;
  }
}

const Forms* FormsOf(char32_t c) {
  for (const Forms& f : kForms) {
    if (f.letter == c) return &f;
  }
  return nullptr;
}

// The harakat, the superscript alef and the other marks written above or below a letter.
bool IsTashkeel(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

bool JoinsNext(char32_t c) {
  if (c == kTatweel) return true;
  const Forms* f = FormsOf(c);
  return f && f->initial;
}
bool JoinsPrevious(char32_t c) { return c == kTatweel || FormsOf(c) != nullptr; }

std::u32string Shape(const std::u32string& line, bool showTashkeel) {
  std::u32string letters;
  for (char32_t c : line) {
    if (showTashkeel || !IsTashkeel(c)) letters += c;
  }
  // The nearest letter before or after i that is not a mark, if any.
  auto neighbour = [&](size_t i, int step) -> std::optional<char32_t> {
    for (long k = static_cast<long>(i) + step; k >= 0 && k < static_cast<long>(letters.size());
         k += step) {
      if (!IsTashkeel(letters[static_cast<size_t>(k)])) return letters[static_cast<size_t>(k)];
    }
    return std::nullopt;
  };
  std::u32string shaped;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t c = letters[i];
    const Forms* forms = FormsOf(c);
    if (!forms) {
      shaped += c;
      continue;
    }
    const auto before = neighbour(i, -1);
    const bool joinedBefore = before && JoinsNext(*before);
    if (c == kLam && i + 1 < letters.size()) {
      if (const auto ligature = LamAlef(letters[i + 1])) {
        shaped += joinedBefore ? ligature->second : ligature->first;
        ++i;
        continue;
      }
    }
    const auto after = neighbour(i, +1);
    const bool joinedAfter = forms->initial && after && JoinsPrevious(*after);
    if (joinedBefore && joinedAfter) {
      shaped += forms->medial;
    } else if (joinedBefore) {
      shaped += forms->final;
    } else if (joinedAfter) {
      shaped += forms->initial;
    } else {
      shaped += forms->isolated;
    }
  }
  return shaped;
}
}  // namespace

std::string ArabicFixer::Fix(const std::string& text, bool showTashkeel, bool useHinduNumbers) {
  std::u32string shaped = Shape(Utf8::Decode(text), showTashkeel);
  if (useHinduNumbers) {
    for (char32_t& c : shaped) {
      if (c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    }
  }
  return TextRtlConverter::Convert(Utf8::Encode(shaped));
}

}  // namespace Vessin
