#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/text/FormatError.h"

// One argument of a composite format, keeping the kind of number it was: a float prints with
// float precision, and a negative int in hexadecimal is 8 digits wide.
class FormatArg {
 public:
  FormatArg(int32_t v) : value_(v) {}
  FormatArg(int64_t v) : value_(v) {}
  FormatArg(uint32_t v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
  // Counts and sizes; values past the signed range do not occur in texts.
  FormatArg(unsigned long v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(unsigned long long v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(bool v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v)) {}
  FormatArg(std::string v) : value_(std::move(v)) {}
  // Any value type with a ToString() member (the masked numbers, for example).
  template <class T, class = decltype(std::declval<const T&>().ToString())>
  FormatArg(const T& v) : value_(v.ToString()) {}

  // Numbers take the format (NumberFormat.h); texts and bools ignore it, as in the runtime.
  std::string Render(const std::string& format) const;

 private:
  std::variant<int32_t, int64_t, float, double, bool, std::string> value_;
};

// .NET composite formatting in the invariant culture: items "{index[,alignment][:format]}" with
// the numeric formats of NumberFormat.h, and "{{" and "}}" for braces. Inside an item's format
// "{{" and "}}" stand for one brace too. The alignment pads with spaces (right-aligned, or
// left-aligned when negative) to at most FormatLimits::kMaxAlignment characters. Throws
// FormatError for a malformed format or an index with no argument. Not done: cultures other than
// the invariant one, and the format strings of dates, times and enumerations (no such argument
// exists here).
std::string FormatList(const std::string& format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(const std::string& format, const Args&... args) {
  return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
}
