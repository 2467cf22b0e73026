/*
 * Looks the host up on demand and caches it in _instance.
 */
#include "game/foundation/ActiveObject.h"

#include "engine/core/GameObject.h"

ActiveObject* ActiveObject::Instance() {
  if (!_instance) _instance = FindObjectOfType<ActiveObject>(true);
  return _instance.get();
}
