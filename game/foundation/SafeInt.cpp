/*
 * Both increments build a new masked value, so the offset is redrawn too.
 */
#include "game/foundation/SafeInt.h"

SafeInt& SafeInt::operator++() {
  *this = SafeInt(masked_number_detail::Add(GetValue(), 1));
  return *this;
}

SafeInt SafeInt::operator++(int) {
  SafeInt before = *this;
  ++*this;
  return before;
}
