#pragma once

namespace IEnumerableExtensions {
// Walks the sequence in order and stops at the first element equal to the given one, using the
// sequence element's own equality.
template <class Sequence, class T>
bool IsElementExist(const Sequence& sequence, const T& element) {
  for (const auto& item : sequence) {
    if (item == element) return true;
  }
  return false;
}
}  // namespace IEnumerableExtensions
