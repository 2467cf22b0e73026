/*
 * Start launches a coroutine that checks the clock once a frame and ends after the rebuild that
 * follows the delay.
 */
#include "game/foundation/LayoutGroupsRefresher.h"

#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"

void LayoutGroupsRefresher::RefreshLayoutGroupsImmediateAndRecursive() {
  for (const auto& layout : layouts) {
    if (layout) LayoutRebuilder::ForceRebuildLayoutImmediate(layout.get());
  }
}

void LayoutGroupsRefresher::Start() { StartCoroutine(Refresh()); }

Routine LayoutGroupsRefresher::Refresh() {
  const float start = Time::time;
  while (true) {
    // With a delay of 0 this holds on the first step, so there is one rebuild even when
    // updateEveryFrame is set.
    if (Time::time >= start + delay) {
      RefreshLayoutGroupsImmediateAndRecursive();
      co_return;
    }
    if (updateEveryFrame) RefreshLayoutGroupsImmediateAndRecursive();
    co_await WaitFrame{};
  }
}
