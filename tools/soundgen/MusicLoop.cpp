#include "tools/soundgen/MusicLoop.h"

#include "tools/soundgen/Reverb.h"

namespace soundgen {
Signal RenderLoop(double seconds, double tailSeconds, double room,
                  const std::function<void(Signal&)>& compose) {
  const std::size_t period = ToSamples(seconds);
  Signal rendered = Silence(seconds + tailSeconds);
  compose(rendered);
  Signal loop(period, 0.0f);
  for (std::size_t i = 0; i < rendered.size(); ++i) loop[i % period] += rendered[i];

  // The first period only warms the room up with the loop's own end.
  Reverb reverb(0.84, 0.3);
  for (float s : loop) reverb.Process(s);
  for (float& s : loop) s = static_cast<float>(s + room * reverb.Process(s));
  return loop;
}
}  // namespace soundgen
