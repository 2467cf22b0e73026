#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/text/NumberText.h"

namespace masked_number_detail {
// A fresh offset from the core stream, a whole number from -1000 to 999.
int DrawOffset();

// The hash of the plain number as the runtime computes it, so equal numbers hash alike.
int32_t Hash(int32_t number);
int32_t Hash(int64_t number);
int32_t Hash(float number);
int32_t Hash(double number);

// Integer sums and differences wrap in two's complement, as unchecked arithmetic does; they are
// done in unsigned arithmetic, where wrapping is defined.
template <class N>
N Add(N a, N b) {
  if constexpr (std::is_integral_v<N>) {
    using U = std::make_unsigned_t<N>;
    return static_cast<N>(static_cast<U>(a) + static_cast<U>(b));
  } else {
    return a + b;
  }
}

template <class N>
N Subtract(N a, N b) {
  if constexpr (std::is_integral_v<N>) {
    using U = std::make_unsigned_t<N>;
    return static_cast<N>(static_cast<U>(a) - static_cast<U>(b));
  } else {
    return a - b;
  }
}
}  // namespace masked_number_detail

// A number kept in memory as itself plus a random offset, with a fresh offset on every write, so
// that the bits of an unchanged counter change each time it is stored. N is the plain number
// type, Derived the masked type itself, Operand the plain type it is compared against.
//
// The floating kinds lose the last bits of the number in the masking sum: a value read back can
// differ from the one written.
template <class N, class Derived, class Operand = N>
class MaskedNumber {
 public:
  // Holds 0.
  MaskedNumber() = default;
  explicit MaskedNumber(N number) { SetValue(number); }

  N GetValue() const { return masked_number_detail::Subtract(value, offset); }
  void SetValue(N number) {
    offset = static_cast<N>(masked_number_detail::DrawOffset());
    value = masked_number_detail::Add(number, offset);
  }

  // Invariant-culture text of the plain number; the record store parses the same form back.
  std::string ToString() const { return NumberText::ToString(GetValue()); }
  int32_t GetHashCode() const { return masked_number_detail::Hash(GetValue()); }

  // True only for a value of the same masked type holding an equal number; a plain number or
  // another masked type is never equal, whatever it holds.
  template <class Other>
  bool Equals(const Other& other) const {
    if constexpr (std::is_same_v<Other, Derived>) {
      return GetValue() == other.GetValue();
    } else {
      return false;
    }
  }

  // The stored form, for checks that the plain number is not what sits in memory.
  N StoredOffset() const { return offset; }
  N StoredValue() const { return value; }

  friend Derived operator+(const Derived& a, const Derived& b) {
    return Derived(masked_number_detail::Add(a.GetValue(), b.GetValue()));
  }
  friend Derived operator-(const Derived& a, const Derived& b) {
    return Derived(masked_number_detail::Subtract(a.GetValue(), b.GetValue()));
  }

  friend bool operator==(const Derived& a, const Derived& b) {
    return a.GetValue() == b.GetValue();
  }
  friend bool operator<(const Derived& a, const Derived& b) { return a.GetValue() < b.GetValue(); }
  friend bool operator>(const Derived& a, const Derived& b) { return a.GetValue() > b.GetValue(); }

  friend bool operator<(const Derived& a, Operand b) { return a.GetValue() < static_cast<N>(b); }
  friend bool operator>(const Derived& a, Operand b) { return a.GetValue() > static_cast<N>(b); }
  // Only the exact operand type compares: a wider or different number would otherwise be
  // narrowed without a word.
  template <class Other>
  friend bool operator<(const Derived& a, const Other& b) = delete;
  template <class Other>
  friend bool operator>(const Derived& a, const Other& b) = delete;

 private:
  N offset = 0;
  N value = 0;
};
