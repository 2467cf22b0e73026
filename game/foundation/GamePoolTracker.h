#pragma once
#include <memory>

#include "engine/core/Component.h"

class GamePoolObject;

// Marks a pooled copy: which template's copies it belongs to and whether it is handed out.
class GamePoolTracker : public Component {
 public:
  // Weak, because a copy that was handed out may outlive its pool's entry.
  std::weak_ptr<class GamePoolObject> GamePoolObject;
  bool IsBusy = false;
};
