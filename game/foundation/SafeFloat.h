#pragma once
#include "game/foundation/MaskedNumber.h"

// A masked float. The masking sum rounds, so 0.1 masked with an offset of 537 reads back as
// 0.0999755859375: compare such values with a tolerance.
class SafeFloat final : public MaskedNumber<float, SafeFloat> {
 public:
  using MaskedNumber::MaskedNumber;
};
