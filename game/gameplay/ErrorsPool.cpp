/*
 * Fills a fixed pool at the first Init and lends its marks to misses; later Init calls change just
 * the level.
 */
#include "game/gameplay/ErrorsPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/Error.h"

void ErrorsPool::Init(DifferencesLevel* level) {
  _level = level;
  if (_isInited) return;
  // Set before the loop, so a failed template is not tried again, and marks already made stay
  // usable.
  _isInited = true;
  for (int i = 0; i < poolAmount; ++i) {
    GameObject* copy = Instantiate(errorTemplate, transform());
    Error* mark = copy ? copy->GetComponent<Error>() : nullptr;
    if (!mark) {
      Debug::LogError("The miss mark template makes no mark");
      return;
    }
    copy->name = Format("Error [{0}]", i);
    copy->SetActive(false);
    _pool.emplace_back(mark);
  }
  if (_pool.empty()) Debug::LogError("The miss marks pool is empty: misses will show no mark");
}

void ErrorsPool::ActivateError(float x, float y) {
  Error* chosen = nullptr;
  for (const auto& mark : _pool) {
    if (mark && !mark->IsActive()) {
      chosen = mark.get();
      break;
    }
  }
  // With three marks all showing, a fourth miss moves mark 0 to its own point.
  if (!chosen && !_pool.empty()) chosen = _pool.front().get();
  if (chosen) chosen->Activate(x, y);
}
