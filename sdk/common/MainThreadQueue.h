#pragma once
#include <functional>

// How the SDK stand-ins answer: a platform SDK reports back on the main thread, some time after
// the call that asked, never inside it. A posted call runs as a frame begins (before the game's
// Update), on the first frame whose unscaled time has reached its delay; calls due together run in
// the order posted, and one posted while the queue runs waits for a later frame. The queue is
// emptied when the engine shuts down, so nothing carries over into another run.
namespace MainThreadQueue {
void Post(double delaySeconds, std::function<void()> call);
// Calls not yet run.
int Pending();
}  // namespace MainThreadQueue
