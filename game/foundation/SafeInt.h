#pragma once
#include <cstdint>

#include "game/foundation/MaskedNumber.h"

// A masked 32-bit counter; sums wrap around as unchecked int arithmetic does.
class SafeInt final : public MaskedNumber<int32_t, SafeInt> {
 public:
  using MaskedNumber::MaskedNumber;

  // A fresh masking of the number plus 1.
  SafeInt& operator++();
  SafeInt operator++(int);
};
