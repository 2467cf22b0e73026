#pragma once
#include <stdexcept>

// A malformed format, an unknown format specifier or an item index with no argument, as the
// runtime's FormatException.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
