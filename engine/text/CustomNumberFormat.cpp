#include "engine/text/CustomNumberFormat.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "engine/text/ExponentText.h"
#include "engine/text/InvariantSymbols.h"

namespace {
using namespace InvariantSymbols;

struct Token {
  enum class Kind { Zero, Hash, Point, Comma, Percent, PerMille, Exponent, Literal };
  Kind kind;
  std::string text;  // a literal's characters; an exponent's letter, sign and zeros as written
  char sign = 0;     // an exponent's '+' or '-', 0 without one
  int zeros = 0;     // an exponent's zeros
};

struct Section {
  std::vector<Token> tokens;
  bool empty = true;  // nothing written between its semicolons: another section stands in
};

std::vector<Section> Sections(std::string_view pattern) {
  std::vector<Section> sections(1);
  auto add = [&](Token::Kind kind, std::string text = {}) {
    sections.back().tokens.push_back(Token{kind, std::move(text)});
  };
  const std::string_view perMille = kPerMille;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == ';') {
      sections.emplace_back();
      ++i;
      continue;
    }
    sections.back().empty = false;
    if (pattern.substr(i, perMille.size()) == perMille) {
      add(Token::Kind::PerMille);
      i += perMille.size();
      continue;
    }
    ++i;
    switch (c) {
      case '0':
        add(Token::Kind::Zero);
        break;
      case '#':
        add(Token::Kind::Hash);
        break;
      case '.':
        add(Token::Kind::Point);
        break;
      case ',':
        add(Token::Kind::Comma);
        break;
      case '%':
        add(Token::Kind::Percent);
        break;
      case '\'':
      case '"': {
        // An unclosed quote runs to the end of the pattern.
        const size_t close = std::min(pattern.find(c, i), pattern.size());
        add(Token::Kind::Literal, std::string(pattern.substr(i, close - i)));
        i = std::min(close + 1, pattern.size());
        break;
      }
      case '\\':
        if (i < pattern.size()) add(Token::Kind::Literal, std::string(1, pattern[i++]));
        break;
      case 'E':
      case 'e': {
        const bool signed_ = i + 1 < pattern.size() && (pattern[i] == '+' || pattern[i] == '-') &&
                             pattern[i + 1] == '0';
        if (!signed_ && (i >= pattern.size() || pattern[i] != '0')) {
          add(Token::Kind::Literal, std::string(1, c));
          break;
        }
        Token exponent{Token::Kind::Exponent, std::string(1, c)};
        if (signed_) {
          exponent.sign = pattern[i];
          exponent.text += pattern[i++];
        }
        for (; i < pattern.size() && pattern[i] == '0'; ++i) ++exponent.zeros;
        exponent.text.append(static_cast<size_t>(exponent.zeros), '0');
        sections.back().tokens.push_back(std::move(exponent));
        break;
      }
      default:
        add(Token::Kind::Literal, std::string(1, c));
    }
  }
  return sections;
}

// What a section's placeholders ask of the number, counted in placeholders from its left.
struct Layout {
  int digitCount = 0;       // '0' and '#'
  int point = -1;           // placeholders before the point
  int firstZero = INT_MAX;  // the leftmost '0'
  int pastLastZero = 0;     // just past the rightmost '0'
  bool scientific = false;
  bool groups = false;
  int scale = 0;  // powers of ten from '%', '‰' and scaling commas
};

Layout Read(const Section& section) {
  Layout l;
  int commaAt = -1, commas = 0;  // the last run of commas among the integer placeholders
  for (const Token& t : section.tokens) {
    switch (t.kind) {
      case Token::Kind::Zero:
        l.firstZero = std::min(l.firstZero, l.digitCount);
        l.pastLastZero = ++l.digitCount;
        break;
      case Token::Kind::Hash:
        ++l.digitCount;
        break;
      case Token::Kind::Point:
        if (l.point < 0) l.point = l.digitCount;
        break;
      case Token::Kind::Comma:
        // Commas before any placeholder or after the point mean nothing.
        if (l.digitCount == 0 || l.point >= 0) break;
        if (commaAt == l.digitCount) {
          ++commas;
          break;
        }
        if (commaAt >= 0) l.groups = true;
        commaAt = l.digitCount;
        commas = 1;
        break;
      case Token::Kind::Percent:
        l.scale += 2;
        break;
      case Token::Kind::PerMille:
        l.scale += 3;
        break;
      case Token::Kind::Exponent:
        l.scientific = true;
        break;
      case Token::Kind::Literal:
        break;
    }
  }
  if (l.point < 0) l.point = l.digitCount;
  if (commaAt >= 0) {
    // Commas just left of the point scale; commas further left group.
    if (commaAt == l.point) {
      l.scale -= commas * 3;
    } else {
      l.groups = true;
    }
  }
  return l;
}

std::string Write(const Section& section, const Layout& l, const DecimalDigits& d, bool sign) {
  // Placeholders are numbered by the digit place they stand for: 1 for units, 0 and below for the
  // fraction; the zeros keep every place from `zerosFrom` down to `zerosTo` + 1 written.
  const int zerosFrom = l.firstZero < l.point ? l.point - l.firstZero : 0;
  const int zerosTo = l.pastLastZero > l.point ? l.point - l.pastLastZero : 0;
  int place = l.scientific ? l.point : std::max(d.scale, l.point);
  // Integer digits beyond the placeholders (> 0) or placeholders beyond the digits (< 0).
  int surplus = l.scientific ? 0 : d.scale - l.point;
  size_t next = 0;
  std::string out = sign ? std::string(1, kNegativeSign) : "";
  const auto put = [&](char digit) {
    out += digit;
    if (l.groups && place > 1 && (place - 1) % kGroupSize == 0) out += kGroupSeparator;
  };
  const auto take = [&]() -> char { return next < d.digits.size() ? d.digits[next++] : 0; };
  bool pointWritten = false, exponentWritten = false;
  for (const Token& t : section.tokens) {
    const bool placeholder = t.kind == Token::Kind::Zero || t.kind == Token::Kind::Hash;
    if (surplus > 0 && (placeholder || t.kind == Token::Kind::Point)) {
      // The integer digits no placeholder stands for go before the first one.
      for (; surplus > 0; --surplus, --place) {
        const char digit = take();
        put(digit ? digit : '0');
      }
    }
    switch (t.kind) {
      case Token::Kind::Zero:
      case Token::Kind::Hash: {
        char digit = 0;
        if (surplus < 0) {
          ++surplus;
          if (place <= zerosFrom) digit = '0';
        } else {
          digit = take();
          if (!digit && place > zerosTo) digit = '0';
        }
        if (digit) put(digit);
        --place;
        break;
      }
      case Token::Kind::Point:
        // Only the first point counts, and only when a fraction digit follows it.
        if (place != 0 || pointWritten) break;
        if (zerosTo < 0 || (l.point < l.digitCount && next < d.digits.size())) {
          out += kDecimalPoint;
          pointWritten = true;
        }
        break;
      case Token::Kind::Comma:
        break;
      case Token::Kind::Percent:
        out += kPercent;
        break;
      case Token::Kind::PerMille:
        out += kPerMille;
        break;
      case Token::Kind::Exponent:
        if (exponentWritten) {
          out += t.text;
          break;
        }
        out += ExponentText(d.IsZero() ? 0 : d.scale - l.point, t.text[0], t.zeros, t.sign == '+');
        exponentWritten = true;
        break;
      case Token::Kind::Literal:
        out += t.text;
        break;
    }
  }
  return out;
}
}  // namespace

std::string FormatCustom(const NumberValue& value, const std::string& pattern) {
  const std::vector<Section> sections = Sections(pattern);
  // A missing or empty section gives way to the first.
  const auto sectionFor = [&](size_t wanted) {
    return wanted < sections.size() && !sections[wanted].empty ? wanted : 0;
  };
  DecimalDigits d = value.Digits();
  size_t index = d.IsZero() ? sectionFor(2) : d.negative ? sectionFor(1) : 0;
  Layout layout = Read(sections[index]);
  if (!d.IsZero()) {
    d.scale += layout.scale;
    d.Round(layout.scientific ? layout.digitCount : d.scale + layout.digitCount - layout.point);
    // A number that rounds to zero is written as zero is.
    if (d.IsZero() && sectionFor(2) != index) {
      index = sectionFor(2);
      layout = Read(sections[index]);
    }
  }
  // A section of its own for negatives writes whatever sign it wants.
  return Write(sections[index], layout, d, d.negative && index == 0);
}
