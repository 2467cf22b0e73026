#pragma once
#include <string>
#include <vector>

// Right-to-left text (Arabic, Hebrew) mixed with left-to-right text and numbers, ordered by the
// Unicode bidirectional algorithm (FriBidi): each character gets an embedding level (odd: right
// to left), and a line's pieces are shown in the order those levels give.
namespace Bidi {
enum class Direction { LeftToRight, RightToLeft };

// The direction of the paragraph's first strong character; left to right when it has none.
Direction ParagraphDirection(const std::u32string& text);
// Each character's embedding level in a paragraph of the given direction.
std::vector<int> Levels(const std::u32string& text, Direction paragraph);
// The order in which items of these levels appear from left to right: from the highest level
// down to the lowest odd one, each stretch at that level or above is reversed.
std::vector<int> VisualOrder(const std::vector<int>& levels);
}  // namespace Bidi
