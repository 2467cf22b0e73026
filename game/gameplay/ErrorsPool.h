#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class DifferencesLevel;
class Error;

// The miss marks, made once per run: each counted miss shows the first hidden mark at the tap,
// or restarts the first mark when all are showing.
class ErrorsPool : public Component {
 public:
  Prefab errorTemplate;
  int poolAmount = 0;

  void Init(DifferencesLevel* level);
  // At a world point.
  void ActivateError(float x, float y);

  const std::vector<Ref<Error>>& Pool() const { return _pool; }

 private:
  Ref<DifferencesLevel> _level;
  std::vector<Ref<Error>> _pool;
  bool _isInited = false;
};
