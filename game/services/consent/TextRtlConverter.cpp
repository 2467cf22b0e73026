#include "game/services/consent/TextRtlConverter.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace Vessin {
namespace {
bool ReadsLeftToRight(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         // Arabic-Indic and Eastern Arabic-Indic digits: numbers read left to right in Arabic too.
         (c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9);
}

// Characters that belong to a left-to-right run when they stand between two of its letters.
bool JoinsRun(char32_t c) {
  return c == U' ' || c == U'.' || c == U',' || c == U':' || c == U'-' || c == U'/' || c == U'\'' ||
         c == U'&' || c == U'@' || c == U'+' || c == U'%' || c == U'_' || c == U'#';
}

char32_t Mirrored(char32_t c) {
  switch (c) {
    case U'(':
      return U')';
    case U')':
      return U'(';
    case U'[':
      return U']';
    case U']':
      return U'[';
    case U'{':
      return U'}';
    case U'}':
      return U'{';
    case U'<':
      return U'>';
    case U'>':
      return U'<';
    case U'\u00AB':
      return U'\u00BB';
    case U'\u00BB':
      return U'\u00AB';
    default:
      return c;
  }
}

std::u32string ConvertLine(const std::u32string& line) {
  // The line as pieces in reading order: a whole left-to-right run, or one other character.
  std::vector<std::u32string> pieces;
  for (size_t i = 0; i < line.size();) {
    if (!ReadsLeftToRight(line[i])) {
      pieces.emplace_back(1, Mirrored(line[i]));
      ++i;
      continue;
    }
    size_t end = i;
    for (size_t k = i + 1; k < line.size() && (ReadsLeftToRight(line[k]) || JoinsRun(line[k]));
         ++k) {
      if (ReadsLeftToRight(line[k])) end = k;
    }
    pieces.push_back(line.substr(i, end - i + 1));
    i = end + 1;
  }
  std::u32string shown;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) shown += *it;
  return shown;
}
}  // namespace

std::string TextRtlConverter::Convert(const std::string& text) {
  const std::u32string all = Utf8::Decode(text);
  std::u32string shown;
  size_t start = 0;
  while (true) {
    const size_t end = all.find(U'\n', start);
    shown += ConvertLine(all.substr(start, end == std::u32string::npos ? end : end - start));
    if (end == std::u32string::npos) break;
    shown += U'\n';
    start = end + 1;
  }
  return Utf8::Encode(shown);
}

}  // namespace Vessin
