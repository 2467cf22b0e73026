/*
 * Expands composite formats in one pass from left to right. FormatList copies plain text and
 * doubled braces, and hands each item to an ItemReader that shares its position, so copying goes
 * on just after the item's closing brace. The reader parses index, alignment and format, has the
 * argument render itself, then pads the result. Malformed input throws FormatError and no partial
 * text is returned, whereas too wide an alignment is only reported and capped.
 */
#include "engine/text/Format.h"

#include <algorithm>

#include "engine/text/FormatLimits.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"

namespace {
constexpr const char* kBadFormat = "Input string was not in a correct format";
// The runtime refuses item indices from a million on; no argument list comes near it.
constexpr int kIndexLimit = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one item "{index[,alignment][:format]}" from just after its "{" and writes it.
class ItemReader {
 public:
  ItemReader(const std::string& text, size_t& at, const std::vector<FormatArg>& args)
      : text_(text), at_(at), args_(args) {}

  std::string Read() {
    // Position of the opening brace, kept so that error messages can quote the item from its
    // start.
    const size_t start = at_ - 1;
    if (!IsDigit(Peek())) Fail(start);
    // Capping after each digit keeps the product within int however long the number is; a capped
    // index then fails the argument check below.
    int index = 0;
    while (IsDigit(Peek())) index = std::min(index * 10 + (text_[at_++] - '0'), kIndexLimit);
    SkipSpaces();
    bool left = false;
    // Kept as text, since the number may not fit an int; Width compares it with the limit before
    // converting.
    std::string widthDigits;
    if (Peek() == ',') {
      ++at_;
      SkipSpaces();
      if (Peek() == '-') {
        left = true;
        ++at_;
      }
      if (!IsDigit(Peek())) Fail(start);
      while (IsDigit(Peek())) widthDigits += text_[at_++];
      SkipSpaces();
    }
    std::string format;
    if (Peek() == ':') {
      ++at_;
      format = ReadFormat(start);
    }
    if (Peek() != '}') Fail(start);
    ++at_;
    // Checked only after the closing brace is consumed, so a malformed item is reported as such
    // first and this message can quote the item whole.
    if (static_cast<size_t>(index) >= args_.size()) {
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the "
          "size of the argument list: '" +
          text_.substr(start, at_ - start) + "'");
    }
    return Align(args_[static_cast<size_t>(index)].Render(format), Width(widthDigits), left);
  }

 private:
  // The '\0' past the end matches no character the parser looks for, so its loops stop there
  // without bounds checks of their own.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void SkipSpaces() {
    while (Peek() == ' ') ++at_;
  }
  [[noreturn]] void Fail(size_t start) const {
    throw FormatError(std::string(kBadFormat) + ": '" + text_.substr(start, at_ + 1 - start) + "'");
  }

  // Up to the item's closing brace; a doubled brace stands for one.
  std::string ReadFormat(size_t start) {
    std::string format;
    for (;;) {
      if (at_ >= text_.size()) Fail(start);
      const char c = text_[at_];
      if (c == '}' || c == '{') {
        // Braces pair from the left, so "{0:X}}}" has the format "X}" and its third brace closes
        // the item. That brace is left for Read to consume; a single '{' is an error.
        if (at_ + 1 >= text_.size() || text_[at_ + 1] != c) {
          if (c == '{') Fail(start);
          return format;
        }
        ++at_;
      }
      format += c;
      ++at_;
    }
  }

  int Width(const std::string& digits) const {
    if (digits.empty()) return 0;
    // Only as many digits as the limit has matter; a longer number is past it.
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(first);
    const std::string limit = std::to_string(FormatLimits::kMaxAlignment);
    // Digit strings of equal length compare as text in numeric order, so stoi only sees values up
    // to the limit.
    if (significant.size() < limit.size() ||
        (significant.size() == limit.size() && significant <= limit)) {
      return significant.empty() ? 0 : std::stoi(significant);
    }
    FormatLimits::ReportOnce(text_, "Format: an alignment of " + digits + " in \"" + text_ +
                                        "\" is past " + limit + " characters; padded to " + limit);
    return FormatLimits::kMaxAlignment;
  }

  // The runtime counts UTF-16 code units; so does the padding here.
  static std::string Align(std::string rendered, int width, bool left) {
    const size_t length = Utf8::Utf16Length(rendered);
    // Text that already fills the width is returned whole, never cut, and the subtraction below
    // can't wrap.
    if (length >= static_cast<size_t>(width)) return rendered;
    const std::string pad(static_cast<size_t>(width) - length, ' ');
    return left ? rendered + pad : pad + rendered;
  }

  const std::string& text_;
  size_t& at_;
  const std::vector<FormatArg>& args_;
};
}  // namespace

std::string FormatArg::Render(const std::string& format) const {
  if (const auto* i = std::get_if<int32_t>(&value_))
    return FormatNumber(NumberValue::Of(*i), format);
  if (const auto* l = std::get_if<int64_t>(&value_))
    return FormatNumber(NumberValue::Of(*l), format);
  if (const auto* f = std::get_if<float>(&value_)) return FormatNumber(NumberValue::Of(*f), format);
  if (const auto* d = std::get_if<double>(&value_))
    return FormatNumber(NumberValue::Of(*d), format);
  if (const auto* b = std::get_if<bool>(&value_)) return NumberText::ToString(*b);
  // Text is the one alternative left, so this get can't throw for a type mismatch.
  return std::get<std::string>(value_);
}

std::string FormatList(const std::string& format, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size();) {
    const char c = format[i++];
    // Doubled braces are taken before items: "{{{0}}}" with 5 writes a brace, reads the item
    // "{0}", then writes a brace, giving "{5}".
    const bool doubled = i < format.size() && format[i] == c;
    if (c == '}') {
      if (!doubled) throw FormatError(std::string(kBadFormat) + ": a '}' that closes no item");
      out += '}';
      ++i;
    } else if (c != '{') {
      out += c;
    } else if (doubled) {
      out += '{';
      ++i;
    } else {
      out += ItemReader(format, i, args).Read();
    }
  }
  return out;
}
