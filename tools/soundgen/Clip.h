#pragma once
#include <functional>
#include <string>

#include "tools/soundgen/Signal.h"

namespace soundgen {
// One file to write: its name without extension and the peak it is normalised to.
struct Clip {
  std::string name;
  Signal samples;
  double peak = 0.0;
};

// An effect clip: `compose` adds its voices into `seconds` of silence, and whatever still rings at
// the end fades out over the last tenth of a second; `room` mixes in that much reverberation. The
// result is trimmed and faded so it starts and ends at silence.
Clip MakeEffect(std::string name, double seconds, double room,
                const std::function<void(Signal&)>& compose);
}  // namespace soundgen
