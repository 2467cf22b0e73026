#pragma once
#include <string>

// The exponent part of a number in scientific notation, as "E+005" or "e-3": the letter, the sign
// (a plus only when `plusSign`), and at least `minDigits` digits.
std::string ExponentText(int exponent, char letter, int minDigits, bool plusSign);
