#include "game/foundation/Timer.h"

void Timer::Start() { Start10SecondsDelay(); }

void Timer::Start10SecondsDelay() { _10secDelay = StartCoroutine(TenSecondsDelay()); }

Routine Timer::TenSecondsDelay() {
  co_await WaitSeconds{10};
  if (on10SecPass.HasSubscribers()) on10SecPass.Invoke();
  co_await WaitFrame{};
  // The engine stops this routine with its host, so the timer is still alive here.
  Start10SecondsDelay();
}
