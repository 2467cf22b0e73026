#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/res/Resources.h"

// The lazily loaded instance of a settings asset. The first access of an engine run loads the
// resource; a missing resource (logged by the loader) leaves nothing held, so the next access
// tries again. The held asset is dropped when the engine shuts down, because the next run may
// read its resources from other roots.
template <class T>
class SettingsAssetHolder {
 public:
  static std::shared_ptr<T> Get(const char* path) {
    if (!asset_) {
      static const bool registered = (Engine::AddResetHook(&Drop), true);
      (void)registered;
      asset_ = Resources::Load<T>(path);
    }
    return asset_;
  }

 private:
  static void Drop() { asset_.reset(); }
  static inline std::shared_ptr<T> asset_;
};
