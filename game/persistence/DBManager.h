#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class Component;

// The entry point that start-up calls: one frame later it hands over to UserDBManager.
class DBManager {
 public:
  // The first call starts the delayed start on the component; later calls do nothing.
  static void Init(Component* initScript);

 private:
  static Routine DelayedStart(Ref<Component> initScript);
  static void EndOfRun();

  static inline bool _wasInit = false;
};
