#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A value bound to a statement parameter: null, text, integer, 64-bit integer, floating number
// (floats widen to double, as SQLite stores them) or blob.
using SQLiteValue =
    std::variant<std::nullptr_t, std::string, int32_t, int64_t, double, std::vector<uint8_t>>;

// A value formatted into a statement's text: a text (its quotes doubled) or an integer.
using SQLiteFormatArg = std::variant<std::string, int64_t>;
