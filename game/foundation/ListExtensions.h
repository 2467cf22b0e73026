#pragma once
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace ListExtensions {
// An element at a uniformly drawn index, from the engine's shared generator rather than one of
// the game's streams. An empty list has nothing to give: that is logged and yields T{}.
template <class T>
T GetRandom(const std::vector<T>& list) {
  if (list.empty()) {
    Debug::LogError("GetRandom called on an empty list");
    return T{};
  }
  return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace ListExtensions
