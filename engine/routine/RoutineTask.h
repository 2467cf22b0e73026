#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// One hosted routine and the chain of nested routines it is running, root first, leaf last.
struct RoutineTask {
  std::vector<Routine::Handle> stack;
  Ref<Component> host;
  RoutineWaitKind wait = RoutineWaitKind::None;
  double waitStart = 0;
  double waitSeconds = 0;
  uint64_t waitFrame = 0;
  std::function<bool()> predicate;
  bool resumeWhen = true;  // the predicate's value that ends the wait
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};
