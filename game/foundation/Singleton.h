#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

namespace singleton_detail {
// The readable name of a type, for the log.
std::string TypeName(const std::type_info& type);
}  // namespace singleton_detail

// A component base that makes its derived type a scene singleton: the instance made last is the
// one held, until it is destroyed. A derived Awake or OnDestroy must call this one.
template <class T>
class Singleton : public Component {
 public:
  // Logs "<type> is null" when there is no instance.
  static T* Instance() {
    if (!_instance) Debug::LogError(singleton_detail::TypeName(typeid(T)) + " is null");
    return _instance.get();
  }

  void Awake() override { _instance = static_cast<T*>(this); }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Ref<T> _instance;
};
