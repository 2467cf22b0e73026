#pragma once
#include <utility>

#include "engine/core/Ref.h"

class DifferenceTrigger;

// A difference pair as (upper side, lower side), or as (tapped side, its pair).
using TriggersTuple = std::pair<Ref<DifferenceTrigger>, Ref<DifferenceTrigger>>;

class TriggersTupleExtensions {
 public:
  // The first trigger when it is complete, else the second.
  static DifferenceTrigger* GetCompleted(const TriggersTuple& triggers);
};
