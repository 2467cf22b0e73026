#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// JSON text from files the game reads but does not control (configuration, settings, text tables,
// preferences). Parsing is iterative, but copying, merging and printing a value recurse once per
// level of nesting, so a text nested deeper than the game's files ever need is refused before it
// is parsed, instead of overflowing the stack later.
namespace JsonText {
// Deeper than any settings asset, text table or preference file the game writes or ships.
inline constexpr int kMaxDepth = 32;

// Parses the text into value; false, with the reason in `error` when given, when it is not JSON
// or nests deeper than maxDepth arrays and objects.
bool Parse(std::string_view text, nlohmann::json& value, std::string* error = nullptr,
           int maxDepth = kMaxDepth);
}  // namespace JsonText
