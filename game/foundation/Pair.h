#pragma once
#include <utility>

namespace Utility {
// A mutable pair; the locale service keeps its labels and their text sources as these.
template <class TFirst, class TSecond>
class Pair {
 public:
  Pair(TFirst first, TSecond second) : First(std::move(first)), Second(std::move(second)) {}

  TFirst First;
  TSecond Second;
};
}  // namespace Utility
