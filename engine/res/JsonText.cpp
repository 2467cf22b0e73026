/*
 * Parses JSON text in two passes: a flat scan that measures nesting without recursion, then the
 * library's parser, reached only when the depth is within the limit.
 */
#include "engine/res/JsonText.h"

#include <nlohmann/json.hpp>

namespace JsonText {
namespace {
// True when the arrays and objects of the text, counted outside strings, nest deeper than max.
bool NestsDeeperThan(std::string_view text, int max) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it stay uncounted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With max 1, "[[1]]" is refused at its second bracket, where depth becomes 2.
      if (++depth > max) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}
}  // namespace

bool Parse(std::string_view text, nlohmann::json& value, std::string* error, int maxDepth) {
  auto refuse = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (NestsDeeperThan(text, maxDepth)) {
    return refuse("it nests deeper than " + std::to_string(maxDepth) + " levels");
  }
  try {
    // A parse that throws never reaches the assignment, so value keeps what it held.
    value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return refuse(e.what());
  }
  return true;
}
}  // namespace JsonText
