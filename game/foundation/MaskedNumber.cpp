/*
 * Draws the mask offsets and computes the plain-number hashes that the MaskedNumber template uses.
 */
#include "game/foundation/MaskedNumber.h"

#include <bit>

#include "game/foundation/URandom.h"

namespace masked_number_detail {

int DrawOffset() { return URandom::core().Range(-1000, 1000); }

int32_t Hash(int32_t number) { return number; }

int32_t Hash(int64_t number) {
  const auto bits = static_cast<uint64_t>(number);
  // Folds the high half into the low half: 2^32 + 5 gives 1 ^ 5 = 4, and -1 gives 0 because its
  // halves are equal.
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

// Zero and negative zero are equal, so both hash as 0.
int32_t Hash(float number) { return number == 0 ? 0 : std::bit_cast<int32_t>(number); }

int32_t Hash(double number) { return number == 0 ? 0 : Hash(std::bit_cast<int64_t>(number)); }

}  // namespace masked_number_detail
