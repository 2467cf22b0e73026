#pragma once
#include <string>

// UTF-8 text helpers; invalid bytes decode as U+FFFD.
namespace Utf8 {
std::u32string Decode(const std::string& text);
std::string Encode(const std::u32string& codePoints);
std::string Encode(char32_t codePoint);
size_t Length(const std::string& text);
// The length in UTF-16 code units, as the runtime's strings count it.
size_t Utf16Length(const std::string& text);
bool IsValid(const std::string& text);
// Percent-encoding of a form value (application/x-www-form-urlencoded): space becomes "+".
std::string FormUrlEncode(const std::string& text);
}  // namespace Utf8
