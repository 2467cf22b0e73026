#pragma once
#include "game/foundation/MaskedNumber.h"

// A masked double, compared against float operands widened to double. The masking sum rounds in
// the last bits.
class SafeDouble final : public MaskedNumber<double, SafeDouble, float> {
 public:
  using MaskedNumber::MaskedNumber;
};
