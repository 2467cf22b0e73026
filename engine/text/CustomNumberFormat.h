#pragma once
#include <string>

#include "engine/text/NumberValue.h"

// The runtime's custom numeric formats in the invariant culture, for finite numbers: "0" and "#"
// digit placeholders, the first "." as the point, "," between integer placeholders for groups
// of three and just before the point to divide by 1000 each, "%" and "‰" to multiply by 100
// and 1000 and show the sign, "E0", "E+0", "E-0" (and "e") for scientific notation with at
// least as many exponent digits as zeros, "\" escapes, 'quoted' and "quoted" literals, and up to
// three ";" sections for positive, negative and zero numbers. Any other character is copied.
std::string FormatCustom(const NumberValue& value, const std::string& pattern);
