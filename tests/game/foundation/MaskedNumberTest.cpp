/*
 * Checks numbers that are stored as a random offset and the sum of number and offset, and read
 * back by subtraction. Each write draws a new offset from the core random stream, so tests that
 * depend on the offsets drawn seed that stream first. The typed tests run the same checks over the
 * int, long, float and double forms, while the plain tests cover what differs between them, such
 * as integer wrapping and float rounding. Comparison, text and hash work on the plain number, so
 * the offset does not show in them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "game/foundation/MaskedNumber.h"
#include "game/foundation/SafeDouble.h"
#include "game/foundation/SafeFloat.h"
#include "game/foundation/SafeInt.h"
#include "game/foundation/SafeLong.h"
#include "game/foundation/URandom.h"

static_assert(sizeof(SafeInt) == 2 * sizeof(int32_t), "held inline, two fields");
static_assert(sizeof(SafeDouble) == 2 * sizeof(double), "held inline, two fields");
// Masking takes an explicit construction and unmasking a GetValue call, so a plain number cannot
// slip in or out unnoticed.
static_assert(!std::is_convertible_v<int, SafeInt> && !std::is_convertible_v<SafeInt, int>,
              "no implicit conversions either way");

namespace {

// The first seed whose first draw from -1000 to 1000 is the wanted offset, so a test can make
// the core stream hand out that offset next.
std::optional<int> SeedForFirstOffset(int offset) {
  // Each seed gives a wanted offset with a chance of about 1 in 2000, so some 33 of the 65536
  // should do; the result is empty if none does. This relies on the probe and the core stream
  // giving the same first draw for the same seed.
  for (int seed = 0; seed < 65536; ++seed) {
    MyRandom probe;
    probe.seed(seed);
    if (probe.Range(-1000, 1000) == offset) return seed;
  }
  return std::nullopt;
}

template <class T>
class MaskedNumberTypes : public ::testing::Test {};

// The numbers used survive masking exactly: 2.5f and 1234.0625 have short binary fractions that
// still fit after an offset of up to 1000 is added, so the typed tests can compare for equality.
template <class Masked, auto Number>
struct Kind {
  using Type = Masked;
  static auto number() { return Number; }
};
using Kinds = ::testing::Types<Kind<SafeInt, int32_t{-123456}>, Kind<SafeLong, int64_t{1} << 40>,
                               Kind<SafeFloat, 2.5f>, Kind<SafeDouble, 1234.0625>>;
TYPED_TEST_SUITE(MaskedNumberTypes, Kinds);

}  // namespace

TYPED_TEST(MaskedNumberTypes, RewritingTheSameNumberChangesTheStoredFieldsButNotTheNumber) {
  using Masked = typename TypeParam::Type;
  // Two draws could give the same offset by chance, about 1 in 2000, so a fixed seed keeps the
  // inequality checks repeatable.
  URandom::core().seed(11);
  Masked masked(TypeParam::number());
  const Masked before = masked;
  masked.SetValue(TypeParam::number());
  EXPECT_NE(masked.StoredOffset(), before.StoredOffset());
  EXPECT_NE(masked.StoredValue(), before.StoredValue());
  EXPECT_EQ(masked.GetValue(), TypeParam::number());
  EXPECT_EQ(masked.GetValue(), before.GetValue());
  EXPECT_EQ(masked.ToString(), before.ToString());
  EXPECT_TRUE(masked == before);
  EXPECT_FALSE(masked != before);
  EXPECT_EQ(masked.GetHashCode(), before.GetHashCode());
  EXPECT_TRUE(masked.Equals(before));
}

TYPED_TEST(MaskedNumberTypes, ADefaultValueHoldsZeroInBothFields) {
  using Masked = typename TypeParam::Type;
  // A default value has offset 0, unlike one built from 0, whose two fields both hold the drawn
  // offset.
  const Masked zero;
  EXPECT_EQ(zero.GetValue(), 0);
  EXPECT_EQ(zero.StoredOffset(), 0);
  EXPECT_EQ(zero.StoredValue(), 0);
  EXPECT_EQ(zero.ToString(), "0");
}

TYPED_TEST(MaskedNumberTypes, EqualsHoldsOnlyForTheSameMaskedType) {
  using Masked = typename TypeParam::Type;
  const Masked three(static_cast<decltype(TypeParam::number())>(3));
  EXPECT_TRUE(three.Equals(Masked(static_cast<decltype(TypeParam::number())>(3))));
  EXPECT_FALSE(three.Equals(Masked(static_cast<decltype(TypeParam::number())>(4))));
  EXPECT_FALSE(three.Equals(3));
  EXPECT_FALSE(three.Equals(3.0));
  EXPECT_FALSE(three.Equals(3.0f));
  EXPECT_FALSE(three.Equals(int64_t{3}));
  if constexpr (!std::is_same_v<Masked, SafeInt>) {
    EXPECT_FALSE(three.Equals(SafeInt(3)));
  }
  if constexpr (!std::is_same_v<Masked, SafeLong>) {
    EXPECT_FALSE(three.Equals(SafeLong(3)));
  }
  if constexpr (!std::is_same_v<Masked, SafeFloat>) {
    EXPECT_FALSE(three.Equals(SafeFloat(3)));
  }
  if constexpr (!std::is_same_v<Masked, SafeDouble>) {
    EXPECT_FALSE(three.Equals(SafeDouble(3)));
  }
}

TEST(MaskedNumberTest, OffsetsAreWholeNumbersFromMinusThousandTo999) {
  URandom::core().seed(3);
  int lowest = 0, highest = 0;
  // With 2000 possible offsets, 40000 draws give each about 20 hits, enough for both ends to turn
  // up.
  for (int i = 0; i < 40000; ++i) {
    const int offset = SafeInt(0).StoredOffset();
    lowest = std::min(lowest, offset);
    highest = std::max(highest, offset);
  }
  EXPECT_EQ(lowest, -1000);
  EXPECT_EQ(highest, 999);
  for (int i = 0; i < 100; ++i) {
    const double offset = SafeDouble(0.5).StoredOffset();
    EXPECT_EQ(offset, static_cast<int>(offset));
  }
}

TEST(MaskedNumberTest, IntegerExtremesReadBackAlthoughTheStoredValueWraps) {
  URandom::core().seed(5);
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  bool sawWrap = false;
  for (int i = 0; i < 50; ++i) {
    const SafeInt largest(kMax);
    EXPECT_EQ(largest.GetValue(), kMax);
    EXPECT_EQ(largest.ToString(), "2147483647");
    if (largest.StoredOffset() > 0) {
      // With offset 5, max + 5 wraps to min + 4, which is min + offset - 1; subtracting 5 wraps
      // back to max. sawWrap makes sure that at least one of the 50 draws took this branch.
      EXPECT_EQ(largest.StoredValue(), kMin + largest.StoredOffset() - 1);
      sawWrap = true;
    }
    const SafeInt smallest(kMin);
    EXPECT_EQ(smallest.GetValue(), kMin);
    const SafeLong longest(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(longest.GetValue(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SafeLong(std::numeric_limits<int64_t>::min()).GetValue(),
              std::numeric_limits<int64_t>::min());
  }
  EXPECT_TRUE(sawWrap);
}

TEST(MaskedNumberTest, AFloatMaskedWith537ReadsBackInexactly) {
  const auto seed = SeedForFirstOffset(537);
  ASSERT_TRUE(seed);
  URandom::core().seed(*seed);
  const SafeFloat tenth(0.1f);
  EXPECT_EQ(tenth.StoredOffset(), 537.0f);
  // Floats near 537 are 2^-14 apart, so 537.1 is rounded to 537.0999755859375. Subtracting 537 is
  // exact and leaves that rounding error in the result.
  EXPECT_EQ(tenth.StoredValue(), 537.0999755859375f);
  EXPECT_EQ(tenth.GetValue(), 0.0999755859375f);
  EXPECT_NE(tenth.GetValue(), 0.1f);
}

TEST(MaskedNumberTest, ArithmeticUnmasksComputesAndMasksAfresh) {
  URandom::core().seed(9);
  EXPECT_EQ((SafeInt(40) + SafeInt(2)).GetValue(), 42);
  EXPECT_EQ((SafeInt(40) - SafeInt(50)).GetValue(), -10);
  EXPECT_EQ((SafeInt(std::numeric_limits<int32_t>::max()) + SafeInt(1)).GetValue(),
            std::numeric_limits<int32_t>::min());
  EXPECT_EQ((SafeInt(std::numeric_limits<int32_t>::min()) - SafeInt(1)).GetValue(),
            std::numeric_limits<int32_t>::max());
  EXPECT_EQ((SafeLong(int64_t{1} << 40) + SafeLong(5)).GetValue(), (int64_t{1} << 40) + 5);
  EXPECT_EQ((SafeFloat(1.5f) + SafeFloat(0.25f)).GetValue(), 1.75f);
  EXPECT_EQ((SafeDouble(10.5) - SafeDouble(0.25)).GetValue(), 10.25);

  SafeInt counter(7);
  // Postfix returns the old number, 7, and leaves 8 behind; prefix then returns the new number, 9.
  const SafeInt before = counter++;
  EXPECT_EQ(before.GetValue(), 7);
  EXPECT_EQ(counter.GetValue(), 8);
  EXPECT_EQ((++counter).GetValue(), 9);
  SafeInt top(std::numeric_limits<int32_t>::max());
  EXPECT_EQ((++top).GetValue(), std::numeric_limits<int32_t>::min());
}

TEST(MaskedNumberTest, ComparisonsUseThePlainNumbers) {
  EXPECT_TRUE(SafeInt(5) > 3);
  EXPECT_FALSE(SafeInt(5) < 3);
  EXPECT_TRUE(SafeLong(-2) < int64_t{0});
  EXPECT_TRUE(SafeFloat(0.75f) > 0.5f);
  EXPECT_TRUE(SafeDouble(2.5) < 3.0f);
  EXPECT_FALSE(SafeDouble(2.5) > 3.0f);
  EXPECT_TRUE(SafeInt(2) < SafeInt(3));
  EXPECT_TRUE(SafeInt(4) > SafeInt(3));
  EXPECT_FALSE(SafeInt(3) > SafeInt(3));
  EXPECT_TRUE(SafeLong(3) != SafeLong(4));
  EXPECT_TRUE(SafeDouble(0.5) == SafeDouble(0.5));
}

TEST(MaskedNumberTest, TextIsTheInvariantDefaultForm) {
  EXPECT_EQ(SafeInt(-42).ToString(), "-42");
  EXPECT_EQ(SafeLong(1'000'000'000'000).ToString(), "1000000000000");
  EXPECT_EQ(SafeFloat(1.25f).ToString(), "1.25");
  // The text has at most seven significant digits, so 12345678 becomes 1.234568E+07. The number
  // plus any offset stays below 2^24, where floats hold whole numbers exactly, so masking does not
  // change the text.
  EXPECT_EQ(SafeFloat(12345678.f).ToString(), "1.234568E+07");
  EXPECT_EQ(SafeDouble(60.0).ToString(), "60");
}

TEST(MaskedNumberTest, HashCodesAreThoseOfThePlainNumbers) {
  EXPECT_EQ(SafeInt(-7).GetHashCode(), -7);
  // A long hashes as its low word xor its high word.
  EXPECT_EQ(SafeLong((int64_t{3} << 32) | 5).GetHashCode(), 3 ^ 5);
  EXPECT_EQ(SafeFloat(1.0f).GetHashCode(), 0x3F800000);
  EXPECT_EQ(SafeDouble(0.0).GetHashCode(), 0);
  // The bits of 1.0 are 0x3FF00000 over a zero low word, so folding the two words with xor leaves
  // the high one.
  EXPECT_EQ(SafeDouble(1.0).GetHashCode(), 0x3FF00000);
}
