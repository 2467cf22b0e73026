/*
 * Chooses how a number is written from the shape of its format text. Non-finite values are
 * answered first, so the formatters called below only get finite numbers. A lone letter with up to
 * two digits goes to FormatStandard; all other texts go to FormatCustom.
 */
#include "engine/text/NumberFormat.h"

#include <cmath>

#include "engine/text/CustomNumberFormat.h"
#include "engine/text/FormatLimits.h"
#include "engine/text/InvariantSymbols.h"
#include "engine/text/StandardNumberFormat.h"

namespace {
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string FormatNumber(const NumberValue& value, const std::string& format) {
  if (!value.IsFinite()) {
    if (std::isnan(value.real())) return InvariantSymbols::kNaN;
    return value.real() > 0 ? InvariantSymbols::kPositiveInfinity
                            : InvariantSymbols::kNegativeInfinity;
  }
  if (format.empty()) return FormatStandard(value, 'G', -1);
  if (IsLetter(format[0])) {
    // "F2" stops at end 2, the text's size, with one digit; "F2x" stops short of the size and
    // falls through to the custom format.
    size_t end = 1;
    while (end < format.size() && IsDigit(format[end])) ++end;
    if (end == format.size()) {
      const size_t digits = end - 1;
      // -1 stands for "no precision given", which FormatStandard keeps apart from an explicit 0.
      if (digits == 0) return FormatStandard(value, format[0], -1);
      // Two digits hold every precision up to FormatLimits::kMaxPrecision.
      if (digits <= 2) return FormatStandard(value, format[0], std::stoi(format.substr(1)));
      FormatLimits::ReportOnce(format,
                               "Format: \"" + format + "\" asks for a precision past " +
                                   std::to_string(FormatLimits::kMaxPrecision) +
                                   "; it is read as a custom format, as the runtime reads it");
    }
  }
  return FormatCustom(value, format);
}
