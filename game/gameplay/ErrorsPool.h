#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class DifferencesLevel;

// Places the miss marks. The marks are not drawn yet: the pool keeps where each counted miss
// landed, in world coordinates.
class ErrorsPool : public Component {
 public:
  void Init(DifferencesLevel* level);
  void ActivateError(float x, float y) { _marks.push_back({x, y}); }

  const std::vector<Vector2>& Marks() const { return _marks; }

 private:
  Ref<DifferencesLevel> _level;
  std::vector<Vector2> _marks;
};
