/*
 * Converts between UTF-8 bytes and code points, and measures and checks such text. Next does the
 * decoding for both Decode and IsValid, so the two agree on what is malformed; the lengths are
 * counted from Decode's result. Form encoding works on the raw bytes, without decoding them.
 */
#include "engine/text/Utf8.h"

namespace Utf8 {
namespace {
// Decodes one code point at i and advances i; returns U+FFFD for a bad sequence.
char32_t Next(const std::string& s, size_t& i, bool& ok) {
  // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative and
  // fail the range tests.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  int extra;
  char32_t cp;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    ok = false;
    return U'\uFFFD';
  }
  // The last byte needed is at i + extra, so a sequence cut off by the end of the text stops here
  // before reading past it.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    i = s.size();
    ok = false;
    return U'\uFFFD';
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      // Skips only the bytes before the offending one, which may itself begin a valid character
      // and is decoded next.
      i += static_cast<size_t>(k);
      ok = false;
      return U'\uFFFD';
    }
    // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  // A value written in more bytes than it needs is refused, so C0 80 does not pass as a zero
  // character.
  const bool overlong =
      (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ok = false;
    return U'\uFFFD';
  }
  return cp;
}
}  // namespace

std::u32string Decode(const std::string& text) {
  std::u32string out;
  bool ok = true;
  // The flag is ignored here; a bad sequence shows only as U+FFFD in the result.
  for (size_t i = 0; i < text.size();) out += Next(text, i, ok);
  return out;
}

std::string Encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string Encode(const std::u32string& codePoints) {
  std::string out;
  for (char32_t cp : codePoints) out += Encode(cp);
  return out;
}

size_t Length(const std::string& text) { return Decode(text).size(); }

size_t Utf16Length(const std::string& text) {
  size_t units = 0;
  // Code points from 0x10000 up take a surrogate pair in UTF-16.
  for (char32_t cp : Decode(text)) units += cp >= 0x10000 ? 2 : 1;
  return units;
}

bool IsValid(const std::string& text) {
  bool ok = true;
  // ok is only ever cleared by Next, so it must start true; the loop ends at the first bad
  // sequence.
  for (size_t i = 0; i < text.size() && ok;) Next(text, i, ok);
  return ok;
}

std::string FormUrlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Bytes are taken as unsigned so that c >> 4 stays within the table's 0 to 15. A two-byte
  // character gives two escapes: U+00E9 becomes "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
}  // namespace Utf8
