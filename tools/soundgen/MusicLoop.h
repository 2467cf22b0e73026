#pragma once
#include <functional>

#include "tools/soundgen/Signal.h"

namespace soundgen {
// Renders one period of a seamless loop. `compose` adds notes that start inside the first
// `seconds`; what still rings past the end (up to `tailSeconds`) is folded onto the start, exactly
// as it would sound when the loop repeats, and the room runs over two periods so its echoes wrap
// too. The last sample therefore flows into the first.
Signal RenderLoop(double seconds, double tailSeconds, double room,
                  const std::function<void(Signal&)>& compose);
}  // namespace soundgen
