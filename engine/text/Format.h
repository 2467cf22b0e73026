#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// One argument of a composite format, keeping the kind of number it was so that a float prints
// with float precision.
class FormatArg {
 public:
  FormatArg(int32_t v) : value_(static_cast<int64_t>(v)) {}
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

  std::string Render(const std::string& spec) const;

 private:
  std::variant<int64_t, float, double, bool, std::string> value_;
};

// A malformed format or an item index with no argument, as the runtime's FormatException.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// .NET composite formatting in the invariant culture: "{0}", "{1:0000}", "{0:F2}", "{0,5}",
// "{{" and "}}". Numeric format strings: standard D, F, N, G, P, E and custom 0/#/. patterns.
std::string FormatList(const std::string& format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(const std::string& format, const Args&... args) {
  return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
}
