#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A host that does nothing itself: routines started on it keep running while the component that
// started them, or that component's object, is switched off. Its own object must be active for a
// routine to start.
class ActiveObject : public Component {
 public:
  // The host in the loaded scenes, inactive objects included; searched for again once the one
  // found has been destroyed. Null when there is none.
  static ActiveObject* Instance();

 private:
  static inline Ref<ActiveObject> _instance;
};
