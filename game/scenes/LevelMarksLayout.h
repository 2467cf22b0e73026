#pragma once

class DifferencesUI;
class ErrorsPool;
class FindCirclesPool;
class LevelCompleteAnimator;
class Transform;

// The marks that answer the player's taps: the checkmark row in the bottom menu's band, left of
// the hint button; the pool of found circles; the pool of miss marks; and the win sweep over the
// row and the circles. Each pool copies a template named after its kind.
struct LevelMarks {
  DifferencesUI* differencesUI = nullptr;
  FindCirclesPool* findCirclesPool = nullptr;
  ErrorsPool* errorsPool = nullptr;
  LevelCompleteAnimator* levelCompleteAnimator = nullptr;
};

class LevelMarksLayout {
 public:
  static LevelMarks Build(Transform* parent);
};
