#include "game/gameplay/BaseTrigger.h"

#include "game/gameplay/DifferenceTrigger.h"

void BaseTrigger::Reset() {
  if (!ResetCondition()) return;
  onPreReset.Invoke();
  _isComplete = false;
  _progress = 0;
  onReset.Invoke();
  OnReset();
}

void BaseTrigger::Complete() {
  auto* difference = GetComponent<DifferenceTrigger>();
  if (_isComplete) {
    // A found side tapped again only replays its marks: no count, no sound, no miss.
    if (difference && difference->onForceAnimate.HasSubscribers()) {
      difference->onForceAnimate.Invoke(difference);
    }
    return;
  }
  if (!CompleteCondition()) return;
  _progress = 1;
  _isComplete = true;
  if (difference && difference->Pair()) difference->Pair()->SetIsComplete(true);
  // Raised before OnComplete: the level's count and win handling run before the pair's own
  // feedback.
  onComplete.Invoke();
  OnComplete();
}
