/*
 * Turns a compose callback into a finished effect clip by running fixed steps over one buffer.
 */
#include "tools/soundgen/Clip.h"

#include "tools/soundgen/ClipFormat.h"
#include "tools/soundgen/Reverb.h"

namespace soundgen {
namespace {
constexpr double kRoomTailSeconds = 0.6;
constexpr double kEndFadeSeconds = 0.1;
}  // namespace

Clip MakeEffect(std::string name, double seconds, double room,
                const std::function<void(Signal&)>& compose) {
  Signal samples = Silence(seconds);
  compose(samples);
  // The dry voices fade first, so the room never echoes an abrupt cut.
  FadeOut(samples, kEndFadeSeconds);
  if (room > 0.0) AddRoom(samples, room, kRoomTailSeconds);
  TrimAndFade(samples);
  return {std::move(name), std::move(samples), kEffectPeak};
}
}  // namespace soundgen
