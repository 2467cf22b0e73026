#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class Camera;
class DifferencesLevel;
class ErrorsPool;
class TapTrigger;

// Turns a tap that no difference takes into a miss: a mark, a life, a record and the error sound,
// then a cooldown during which further misses are ignored.
class ErrorDetector : public Component {
 public:
  // The region under both pictures that takes every tap no difference trigger takes.
  Ref<TapTrigger> tapTrigger;

  void Init(DifferencesLevel* level, ErrorsPool* errorsPool);
  void ErrorDetectPossibilityBlock(bool value) { _isInputBlocked = value; }
  void Update() override;

 private:
  void OnTap();
  void BlockErrors();

  Camera* _camera = nullptr;
  Ref<DifferencesLevel> _level;
  Ref<ErrorsPool> _errorsPool;
  float _blockedTime = 0;
  bool _isInited = false;
  bool _isBlocked = false;
  bool _isInputBlocked = false;
  // Dropped with the detector.
  ScopedConnection _tapConnection;
};
