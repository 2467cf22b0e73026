#pragma once
#include "engine/events/Event.h"
#include "game/gameplay/BaseControl.h"

// A region that can be completed once and reset again.
class BaseTrigger : public BaseControl {
 public:
  bool IsComplete() const { return _isComplete; }
  // A difference pair completes both of its sides through this, without running the other side's
  // Complete.
  void SetIsComplete(bool value) { _isComplete = value; }

  Event<> onComplete;
  Event<> onReset;
  Event<> onPreReset;

  virtual bool ResetCondition() const { return true; }
  virtual bool CompleteCondition() const { return true; }
  virtual void Reset();
  virtual void OnReset() {}
  virtual void Complete();
  virtual void OnComplete() {}

 protected:
  float _progress = 0;

 private:
  bool _isComplete = false;
};
