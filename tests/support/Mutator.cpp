/*
 * Breaks a text in one to three rounds, each working on the result of the one before. A round
 * either edits raw bytes, which may leave invalid JSON, or changes one node of the parsed document
 * and prints it again; text that does not parse gets a byte edit instead. Every choice draws on
 * the one generator through Below, so adding or reordering draws changes what a given seed
 * produces.
 */
#include "support/Mutator.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/res/JsonText.h"

namespace {
// Pieces of JSON and of the game's texts that break parsers, converters and formatters.
constexpr const char* kTokens[] = {
    "{",
    "}",
    "[",
    "]",
    "\"",
    ",",
    ":",
    "null",
    "true",
    "-",
    "0",
    "1e300",
    "-1e300",
    "1e-300",
    "2147483647",
    "2147483648",
    "-2147483649",
    "9223372036854775808",
    "-0",
    "\\u0000",
    "\\uD800",
    "\\",
    "{0}",
    "{1}",
    "{0:0000}",
    "{{",
    "}}",
    "\"id\"",
    "\"text\"",
    "\"key\"",
    "\"Level 0021\"",
    "../",
    "/etc/passwd",
    "\xff\xfe",
    "\xc3\x28",
    "NaN",
};
}  // namespace

int Mutator::Below(int bound) {
  // The distribution includes both ends, hence bound - 1: Below(3) gives 0, 1 or 2. A bound of 1
  // or less gives 0 without using up a random number.
  return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

const char* Mutator::Token() { return kTokens[Below(static_cast<int>(std::size(kTokens)))]; }

std::string Mutator::Mutate(const std::string& input) {
  std::string text = input;
  const int rounds = 1 + Below(3);
  for (int i = 0; i < rounds; ++i) {
    text = Below(2) == 0 ? MutateBytes(std::move(text)) : MutateStructure(text);
  }
  return text;
}

std::string Mutator::MutateBytes(std::string text) {
  const int size = static_cast<int>(text.size());
  // May equal size, so insertions can also land at the very end and empty text is a valid input.
  const int at = Below(size + 1);
  switch (Below(6)) {
    case 0:  // a flipped byte
      if (size > 0) text[static_cast<size_t>(Below(size))] ^= static_cast<char>(1 << Below(8));
      break;
    case 1:  // a token spliced in
      text.insert(static_cast<size_t>(at), Token());
      break;
    case 2: {  // a range cut out
      // With size 10 and at 7 the length is 0 to 3. At the end it may be 1, where erase finds
      // nothing to remove.
      const int length = Below(std::max(1, size - at) + 1);
      text.erase(static_cast<size_t>(at), static_cast<size_t>(length));
      break;
    }
    case 3: {  // a range doubled
      // The cap of 4096 keeps repeated rounds from doubling a large text each time.
      const int length = Below(std::min(4096, size - at) + 1);
      text.insert(static_cast<size_t>(at),
                  text.substr(static_cast<size_t>(at), static_cast<size_t>(length)));
      break;
    }
    case 4:  // cut short, as a failed download
      text.resize(static_cast<size_t>(at));
      break;
    default:  // brackets opened far deeper than any file of the game
      text.insert(static_cast<size_t>(at),
                  std::string(static_cast<size_t>(1 + Below(200000)), Below(2) == 0 ? '[' : '{'));
      break;
  }
  return text;
}

std::string Mutator::MutateStructure(const std::string& text) {
  nlohmann::json document;
  // Printing recurses per level, so only documents of a sane depth are taken apart.
  if (!JsonText::Parse(text, document, nullptr, 100)) return MutateBytes(text);
  MutateNode(document, 0);
  // Tokens placed as values can hold invalid UTF-8, on which the default handler throws; replace
  // prints a substitute character instead.
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Mutator::MutateNode(nlohmann::json& node, int depth) {
  // Down into a child most of the time, so that deep fields are reached too.
  if ((node.is_object() || node.is_array()) && !node.empty() && Below(4) != 0 && depth < 12) {
    auto child = node.begin();
    std::advance(child, Below(static_cast<int>(node.size())));
    if (node.is_object() && Below(8) == 0) {
      // The erased child's iterator is no longer valid, so the walk ends here.
      node.erase(child.key());
      return;
    }
    if (node.is_array() && Below(8) == 0) {
      node.push_back(*child);
      return;
    }
    MutateNode(*child, depth + 1);
    return;
  }
  // Reached for a scalar, an empty container, one container in four, and anything at depth 12.
  node = OddValue();
}

nlohmann::json Mutator::OddValue() {
  switch (Below(12)) {
    case 0:
      return nullptr;
    case 1:
      return Below(2) == 0;
    case 2:
      return std::numeric_limits<std::int64_t>::min();
    case 3:
      return std::numeric_limits<std::uint64_t>::max();
    case 4:
      return Below(2) == 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    case 5:
      return Below(2) == 0 ? 1e300 : -0.5;
    case 6:
      return std::string(static_cast<size_t>(Below(100000)), 'x');
    case 7:
      // As a string value the token is escaped when printed, unlike one spliced into the raw
      // bytes.
      return Token();
    case 8:
      return nlohmann::json::object();
    case 9:
      return nlohmann::json::array({1, "two", nullptr});
    case 10: {
      nlohmann::json deep = 1;
      // Two levels give [[1]]. At most 64 levels placed at most 12 deep reach 76, below the depth
      // of 100 that MutateStructure passes to the parser.
      for (int i = 0, levels = 1 + Below(64); i < levels; ++i) deep = nlohmann::json::array({deep});
      return deep;
    }
    default:
      return Below(2001) - 1000;
  }
}
