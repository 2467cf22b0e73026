#pragma once

class GameObject;

// Optional hooks for components of a pooled copy; a copy needs no receiver at all.
class IPoolMessageReceiver {
 public:
  virtual ~IPoolMessageReceiver() = default;
  // The copy was taken from its pool and switched on.
  virtual void OnPoolActivate() {}
  // The copy went back to its pool; it is switched off one frame later.
  virtual void OnPoolDeactivate() {}
};

// Calls the hook on every receiver among the object's own components.
void SendPoolActivate(GameObject* object);
void SendPoolDeactivate(GameObject* object);
