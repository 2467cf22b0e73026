/*
 * Joins the letter, the sign and the zero-padded absolute exponent: -3 with 'e' and three digits
 * gives "e-003", while longer exponents are never cut.
 */
#include "engine/text/ExponentText.h"

#include <cstdlib>

#include "engine/text/InvariantSymbols.h"

std::string ExponentText(int exponent, char letter, int minDigits, bool plusSign) {
  std::string out(1, letter);
  if (exponent < 0) {
    out += InvariantSymbols::kNegativeSign;
  } else if (plusSign) {
    out += InvariantSymbols::kPositiveSign;
  }
  const std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits) {
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  }
  return out + digits;
}
