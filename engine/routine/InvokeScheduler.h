#pragma once
#include <functional>
#include <string>

class Component;

// Calls scheduled by name after a delay in scaled time; they die with their component.
class InvokeScheduler {
 public:
  static void Schedule(Component* owner, const std::string& name, float delay,
                       std::function<void()> fn);
  static void Cancel(const Component* owner, const std::string& name);
  static void CancelAll(const Component* owner);
  static bool IsScheduled(const Component* owner, const std::string& name);
  // Frame stage 4, after the routines.
  static void RunDue();
  static void Reset();
};
