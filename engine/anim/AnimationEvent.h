#pragma once
#include <string>

// A call that a clip makes at a time: the handler registered under functionName on the animator
// runs with the event's parameters.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};
