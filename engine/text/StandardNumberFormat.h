#pragma once
#include <string>

#include "engine/text/NumberValue.h"

// The runtime's standard numeric formats in the invariant culture, for finite numbers: C
// (currency, "¤1,234.50", negative "(¤1,234.50)"), D (integers: at least `precision` digits),
// E ("1.000000E+003"), F ("1234.50"), G (the shorter of fixed and scientific), N
// ("1,234.50"), P ("12.50 %"), R (floats and doubles: the shortest of 7/9 or 15/17 digits that
// reads back) and X (integers: hexadecimal, two's complement for negatives). The letter's case
// sets the exponent's and the hexadecimal digits' case. `precision` is 0..99, or -1 when the
// specifier has none. Throws FormatError for any other letter and for D, X and R on the wrong
// kind of number.
std::string FormatStandard(const NumberValue& value, char specifier, int precision);
