/*
 * Reads and writes the hint count straight in the user record and keeps no copy, so the button is
 * redrawn from the stored value.
 */
#include "game/gameplay/HintsCounter.h"

#include "game/gameplay/HintButton.h"
#include "game/persistence/UserDBManager.h"

int HintsCounter::Value() const { return UserDBManager::user->Current().hintsCount.GetValue(); }

void HintsCounter::SetValue(int value) {
  UserRecord& user = UserDBManager::user->Current();
  user.hintsCount = SafeInt(value);
  user.Save();
}

void HintsCounter::CheckRemainingHints() {
  if (!_hintButton) return;
  if (Value() <= 0) {
    _hintButton->ShowAdIcon();
  } else {
    ShowHintsCount();
  }
}

void HintsCounter::ShowHintsCount() {
  if (_hintButton) _hintButton->ShowHintsCount(Value());
}

bool HintsCounter::TryRemoveHint() {
  const int value = Value();
  if (value >= 1) {
    SetValue(value - 1);
    CheckRemainingHints();
  }
  // Answers from the count before the removal: with 1 hint left, 0 is stored, the advertisement
  // icon appears and the result is still true.
  return value > 0;
}
