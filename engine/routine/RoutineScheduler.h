#pragma once
#include <memory>
#include <vector>

#include "engine/routine/RoutineTask.h"

// Owns every hosted routine and steps them at their frame stages.
class RoutineScheduler {
 public:
  static std::shared_ptr<RoutineTask> Start(Component* host, Routine routine);
  static void Stop(const std::shared_ptr<RoutineTask>& task);
  // Frame stage 4: routines waiting for the next frame, for time or for a predicate.
  static void ResumeFrameWaits();
  // Frame stage 6.
  static void ResumeEndOfFrameWaits();
  static size_t RunningCount();
  static void Reset();

  // Runs the task's leaf until the whole chain suspends on something other than a nested start.
  static void Run(RoutineTask& task);

 private:
  static void Finish(RoutineTask& task);
  static bool WaitIsOver(const RoutineTask& task);
};
