/*
 * Wraps FriBidi for one paragraph at a time and does the visual reordering itself.
 * ParagraphDirection can supply the base that Levels takes, and VisualOrder turns levels, whether
 * of characters or of whole runs, into display order. Empty text is answered before FriBidi is
 * called.
 */
#include "engine/backend/sdl/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace {
std::vector<FriBidiChar> Characters(const std::u32string& text) {
  return std::vector<FriBidiChar>(text.begin(), text.end());
}
}  // namespace

Bidi::Direction Bidi::ParagraphDirection(const std::u32string& text) {
  if (text.empty()) return Direction::LeftToRight;
  const auto chars = Characters(text);
  std::vector<FriBidiCharType> types(chars.size());
  fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), types.data());
  const FriBidiParType direction =
      fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
  return direction == FRIBIDI_PAR_RTL ? Direction::RightToLeft : Direction::LeftToRight;
}

std::vector<int> Bidi::Levels(const std::u32string& text, Direction paragraph) {
  if (text.empty()) return {};
  const auto chars = Characters(text);
  const auto length = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  // A definite base is passed, not a neutral one, so FriBidi keeps to the caller's direction
  // instead of finding its own.
  FriBidiParType base = paragraph == Direction::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  const int baseLevel = paragraph == Direction::RightToLeft ? 1 : 0;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                          levels.data()) == 0) {
    // Zero means FriBidi failed; the text then runs as one piece in the paragraph's direction.
    return std::vector<int>(chars.size(), baseLevel);
  }
  return std::vector<int>(levels.begin(), levels.end());
}

// Levels {0, 1, 2, 2, 1} start as order 0 1 2 3 4; the pass for level 2 gives 0 1 3 2 4 and the
// pass for level 1 gives 0 4 2 3 1.
std::vector<int> Bidi::VisualOrder(const std::vector<int>& levels) {
  std::vector<int> order(levels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (levels.empty()) return order;
  const int highest = *std::max_element(levels.begin(), levels.end());
  // Stays above the highest level when no level is odd, so the loop below does not run and the
  // order is unchanged.
  int lowestOdd = highest + 1;
  for (int level : levels) {
    if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
  }
  for (int level = highest; level >= lowestOdd; --level) {
    size_t i = 0;
    while (i < order.size()) {
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < order.size() && levels[order[end]] >= level) ++end;
      std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(end));
      i = end;
    }
  }
  return order;
}
