#pragma once
#include <cstdint>

#include "game/foundation/MaskedNumber.h"

// A masked 64-bit number; sums wrap around as unchecked long arithmetic does.
class SafeLong final : public MaskedNumber<int64_t, SafeLong> {
 public:
  using MaskedNumber::MaskedNumber;
};
