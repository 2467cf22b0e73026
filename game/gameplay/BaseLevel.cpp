/*
 * Sets the flag before calling OnComplete, so overrides already see a completed level.
 */
#include "game/gameplay/BaseLevel.h"

void BaseLevel::Complete() {
  _complete = true;
  OnComplete();
}
