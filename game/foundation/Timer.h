#pragma once
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

// A slow periodic tick for whoever wants one: on10SecPass fires 10 seconds of scaled time plus
// one frame apart, the first 10 seconds after the timer's first frame. The chain of routines
// lives on this component's object and ends for good with it.
class Timer : public Component {
 public:
  static inline Event<> on10SecPass;

  void Start() override;

 private:
  void Start10SecondsDelay();
  Routine TenSecondsDelay();

  RoutineHandle _10secDelay;
};
