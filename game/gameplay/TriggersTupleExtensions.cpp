/*
 * Picks one side of a pair by completion; the second is returned unchecked, so it may be
 * incomplete or null.
 */
#include "game/gameplay/TriggersTupleExtensions.h"

#include "game/gameplay/DifferenceTrigger.h"

DifferenceTrigger* TriggersTupleExtensions::GetCompleted(const TriggersTuple& triggers) {
  if (triggers.first && triggers.first->IsComplete()) return triggers.first.get();
  return triggers.second.get();
}
