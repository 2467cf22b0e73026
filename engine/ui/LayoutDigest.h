#pragma once
#include <cstdint>
#include <cstring>

// FNV-1a over the values a layout depends on; equal inputs give equal digests.
class LayoutDigest {
 public:
  template <class T>
  LayoutDigest& Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull;
    return *this;
  }
  unsigned long long value() const { return value_; }

 private:
  unsigned long long value_ = 14695981039346656037ull;
};
