/*
 * Splits marked-up text into spans that each have one look. Parser walks the string from one '<'
 * to the next, and ApplyTag pushes a changed copy of the current look or Close pops it. Text in
 * between goes to Append, which decodes it under the look on top of the stack. A tag that is
 * refused changes no state and falls through to Append as literal text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "engine/text/Utf8.h"

namespace {
struct Look {
  std::optional<Color> color;
  float size = 0;
  float sizeScale = 1;
  int bold = 0;
  int italic = 0;
};

// Packed with red in the top byte and alpha in the lowest. Names are lower case because ParseColor
// lowers its input before comparing.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
};

Color FromRgba(uint32_t v) {
  return {((v >> 24) & 0xff) / 255.f, ((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f,
          (v & 0xff) / 255.f};
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters, since tolower is undefined for negative values other than
  // EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

std::optional<float> ParseNumber(std::string_view v) {
  float value = 0;
  auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  // The number must fill the whole view, so "12px" is refused, and so is an empty value.
  if (error != std::errc() || end != v.data() + v.size() || value < 0) return std::nullopt;
  return value;
}

class Parser {
 public:
  std::vector<TextSpan> Run(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        const size_t close = text.find('>', i + 1);
        if (close != std::string::npos &&
            ApplyTag(std::string_view(text).substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // Searching from i + 1 makes a refused '<' literal and guarantees progress. In "a < b
      // <b>x</b>" the first candidate tag is " b <b", which is refused; "< b " is then appended
      // and the real <b> gets its turn.
      const size_t next = text.find('<', i + 1);
      Append(text.substr(i, next == std::string::npos ? std::string::npos : next - i));
      i = next == std::string::npos ? text.size() : next;
    }
    return std::move(spans_);
  }

 private:
  // True when the tag was understood and applied.
  bool ApplyTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') return Close(Lower(tag.substr(1)));
    const size_t eq = tag.find('=');
    const std::string name = Lower(tag.substr(0, eq));
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : Unquote(tag.substr(eq + 1));
    Look look = stack_.back();
    if (name == "b" && eq == std::string_view::npos) {
      ++look.bold;
    } else if (name == "i" && eq == std::string_view::npos) {
      ++look.italic;
    } else if (name == "color" && eq != std::string_view::npos) {
      const auto color = RichText::ParseColor(value);
      if (!color) return false;
      look.color = color;
    } else if (name == "size" && eq != std::string_view::npos) {
      if (!value.empty() && value.back() == '%') {
        const auto percent = ParseNumber(value.substr(0, value.size() - 1));
        if (!percent) return false;
        // Percentages multiply through nesting: 50% inside 200% gives a scale of 1. An absolute
        // size below starts again from scale 1 instead.
        look.sizeScale *= *percent / 100;
      } else {
        const auto size = ParseNumber(value);
        if (!size) return false;
        look.size = *size;
        look.sizeScale = 1;
      }
    } else {
      return false;
    }
    stack_.push_back(look);
    names_.push_back(name);
    return true;
  }

  bool Close(const std::string& name) {
    // Only the innermost open tag can be closed: in "<b><i></b>" the closing tag stays literal.
    // names_ is one shorter than stack_, so this check also keeps the base look from being popped.
    if (names_.empty() || names_.back() != name) return false;
    names_.pop_back();
    stack_.pop_back();
    return true;
  }

  void Append(const std::string& utf8) {
    const Look& look = stack_.back();
    // Adjacent pieces with the same look join one span, so a refused tag or an empty <b></b> does
    // not split the text.
    const bool sameLook =
        !spans_.empty() && spans_.back().color == look.color && spans_.back().size == look.size &&
        spans_.back().sizeScale == look.sizeScale && spans_.back().bold == (look.bold > 0) &&
        spans_.back().italic == (look.italic > 0);
    if (!sameLook) {
      spans_.push_back({{}, look.color, look.size, look.sizeScale, look.bold > 0, look.italic > 0});
    }
    // Pieces are cut only at '<' and '>', which are single bytes in UTF-8, so no multi-byte
    // character is split.
    spans_.back().text += Utf8::Decode(utf8);
  }

  std::vector<TextSpan> spans_;
  std::vector<Look> stack_{Look{}};
  std::vector<std::string> names_;
};
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    const std::string name = Lower(value);
    for (const auto& [colorName, rgba] : kNamedColors) {
      if (colorName == name) return FromRgba(rgba);
    }
    return std::nullopt;
  }
  std::string_view hex = value.substr(1);
  std::string expanded;
  if (hex.size() == 3 || hex.size() == 4) {
    // Each digit is doubled, so "#f80" becomes "ff8800". expanded is declared outside this block
    // because hex goes on pointing into it.
    for (char c : hex) expanded += std::string(2, c);
    hex = expanded;
  }
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t v = 0;
  auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
  // Stopping early means a character that is not a hex digit, and the whole colour is refused.
  if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  // Six digits carry no alpha, so opaque is appended: ff8800 becomes ff8800ff.
  if (hex.size() == 6) v = (v << 8) | 0xff;
  return FromRgba(v);
}

std::vector<TextSpan> RichText::Parse(const std::string& text, bool markup) {
  // Empty text gives one empty span here, but no spans at all when parsed as markup.
  if (!markup) {
    TextSpan plain;
    plain.text = Utf8::Decode(text);
    return {plain};
  }
  return Parser().Run(text);
}
