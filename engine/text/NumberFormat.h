#pragma once
#include <string>

#include "engine/text/NumberValue.h"

// A number written with a numeric format string as the runtime does in the invariant culture:
// an empty string is "G"; a letter with at most two digits is a standard format
// (StandardNumberFormat.h); anything else is a custom format (CustomNumberFormat.h). NaN and the
// infinities are "NaN", "Infinity" and "-Infinity" whatever the format. Throws FormatError for
// an unknown standard format.
std::string FormatNumber(const NumberValue& value, const std::string& format);
