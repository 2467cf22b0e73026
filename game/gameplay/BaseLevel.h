#pragma once
#include "engine/core/Component.h"

// A level that is complete once, after which it ignores further progress.
class BaseLevel : public Component {
 public:
  void Complete();
  virtual void OnComplete() {}

 protected:
  bool _complete = false;
};
